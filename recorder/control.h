// Starting, stopping and switching the recording, and the live view. Record thread.
#pragma once

#include "recorder/vvr/cards.h"

enum class StartType { Drive, Park, ParkContinuous };

enum class StopKind {
    ForRestart,  // waits until the recording has run for the stable time
    Final,
    Pause,  // for sleep: a park start resumes it
};

StartType StartTypeOfMode();

// Brings up the engine, or configures it anew. False when it had been up already.
bool RecordEngineInit();

// That, and the cards.
CardSetup RecordEncoderInit(RecordMode mode);
void RecordDeInit();

// These return false when nothing was started. The controller has then been told why.
bool RecordStart(StartType type);
bool RecordStartOnCard(StartType type);  // sets the cards up first, and reports their file count
bool RecordStartAgain(StartType type);   // only does so when they never were
bool LiveOn();

void RecordStop(StopKind kind);
void RecordStopIfPaused();
void RecordPowerOffStop();
void LiveOff();

// How much longer a recording has to run before a restart may stop it.
std::chrono::seconds StableTimeLeft(board::Duration recorded);

// Ends any event and snapshot.
void RecordSetMode(RecordMode mode);

// Between drive and park, without a gap.
void RecordSwitchMode(RecordMode mode);

// The continuous recording rests, and goes on.
void RecordDriveReady();
void RecordDriveResume();

void LiveDisplayStop(bool stop);
void RecordSetDisplay();
void RecordSetAudioEncoder(uint8_t volume, uint8_t mute);
