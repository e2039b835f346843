// A soak test that changes the recording by a list of steps, over and over, behind the record thread's back.
#pragma once

#include <vector>

#include "common/record.h"

struct RecordTestStep {
    FixedText<8> mode;  // "INF", "EVT", "MAN", "PRK" or "MOT"
    int32_t seconds = 0;
};
RECORD_SIZE(RecordTestStep, 12);

struct RecordTestConfig {
    std::vector<RecordTestStep> steps;
    size_t index = 0;

    // The payload of IPC_MSG_ID_DASHCAPTURE_TEST_REC_CHANGE: a count, an index, and the steps. No more steps are taken
    // than it holds.
    static RecordTestConfig Parse(Bytes payload);
};

// IPC thread. A test that is running goes on with the new list.
void StartRecordTest(RecordTestConfig config);
void StopRecordTest();
