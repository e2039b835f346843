// Whether recordings have gone or been altered. Both checks take long, and keep the controller's watch alive meanwhile.
#pragma once

#include <vector>

#include "platform/os/log.h"

enum class IntegrityStatus { Ok, Deleted, Changed };

struct KSIntegrityRecord {
    std::string name;
    IntegrityStatus status;
};
using IntegrityList = std::vector<KSIntegrityRecord>;

const char* StatusText(IntegrityStatus status);
int CountFailures(const IntegrityList& list);

// Looks for each file that the delete log names, and copies the lines of the missing ones to the card.
IntegrityList DeleteIntegirity(const Logger& log);

// Judges the recordings of the event and the manual folder. It finds damage and editing, but whoever can write a
// matching digest passes it.
IntegrityList ChangeIntegirity(const Logger& log);
