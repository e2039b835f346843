// The service logs, which are written while their files lie in the card's CONFIG folder.
#pragma once

// At every start of a recording. The card is looked at once while dashhub runs; after that the logs are only opened
// again.
void AppLogOptionCheck();

// Closes them, so that the card can be unmounted or the power cut.
struct LogStop {
    bool stopTests = false;   // also end the automatic events and touches
    bool keepOutput = false;  // what dashhub prints goes on into the system log
};
void AppLogOptionStop(LogStop how);
