// The journal of trips on the card, CONFIG/history.txt: a line when the mode changes, an event begins or the recording
// ends, and the position once a minute. Any thread.
#pragma once

struct HistoryPosition {
    bool received;
    int speed;
    bool north;
    float latitude, longitude;  // ddmm.mmmm
    bool east;
};

// Lines are written between these two.
void history_init();
void history_terminate();

// A new recording has begun: the next state is written even when it is the same.
void history_restart();

// Nothing is written until history_restart().
void history_suspend();

void history_set_drive(bool drive, bool impact, bool motion);
void history_set_gps(bool drive, const HistoryPosition& position);
void history_set_off(int reason);

// Keep the journal in the flash while the card is formatted.
void history_backup();
void history_restore();
