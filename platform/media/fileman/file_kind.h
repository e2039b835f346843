// What the file manager is told about each kind of file on a card.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/modes.h"

// Kinds with the same folder and mark are kept together, and pool their shares.
struct FileKindInfo {
    RecordType recMode{};
    std::string mainPath;  // the folder's name
    std::string mark;      // only files with this mark are of the kind; empty: all in the folder

    // A kind has either a share of the card or a number of recordings.
    int ratio = 0;  // percent
    int fileNum = 0;
    int64_t minFreeSize = 0;  // what a numbered kind leaves free on the card

    std::vector<int64_t> fileSize;  // the bytes set aside for one file of each camera
    bool useRename = false;         // files are allocated ahead and reused, so that the card does not fragment
    bool overwrite = false;         // the oldest recording may make room for a new one

    // Repairs and renames a file that was never closed; 0 when it has. It runs on the file manager's thread.
    std::function<int(const std::string& path)> recover;
};
