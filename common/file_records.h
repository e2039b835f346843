// Messages about the files on the card.
#pragma once

#include "common/modes.h"
#include "common/record.h"

// How many more recordings each folder can take before it has to reuse one. Not every report fills `park` and `other`.
struct FileDataRecord {
    int32_t drive = 0, event = 0, park = 0, manual = 0, other = 0;
};
RECORD_SIZE(FileDataRecord, 20);

// IPC_MSG_ID_DASHVIEW_ALL_FILE_DATA
struct FileDataNotice {
    FileDataRecord fileCount;
    int32_t overwriteStatus = 0;
};
RECORD_SIZE(FileDataNotice, 24);

// IPC_MSG_ID_DASHCAPTURE_ENCODING_FILE_REMOVE
struct FileRemoveCommand {
    RecordType type{};
    int32_t channel = 0;  // from 1
    FixedText<128> path;
};
RECORD_SIZE(FileRemoveCommand, 136);
