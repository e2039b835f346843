// The park period on the card, CONFIG/parkevent.txt, so that the driver hears of its events whatever happens to the
// power in between. Four lines (start, impacts, motion events, time of the save), padded with zeros to 128 bytes.
#pragma once

// Stores the running period. While driving, with nothing left to tell the driver, it empties the file instead.
void AppParkEventSave();

// Puts the stored period into dashHubInfo. With `keep` the counting goes on from there; without, the file is emptied.
// True when the period had an event.
bool AppParkEventLoad(bool keep);

// Ends the running period, puts it into dashHubInfo and deletes the file.
void AppParkEventDelete();
