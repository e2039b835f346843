#include "recorder/auto_test.h"

#include "common/ipc_message.h"
#include "platform/os/worker.h"
#include "recorder/record_thread.h"
#include "recorder/state.h"
#include "recorder/vvr/recording.h"

namespace {

Guarded<RecordTestConfig> g_config;
Worker g_thread;

RecordTestStep TakeStep() {
    return g_config.With([](RecordTestConfig& config) {
        const RecordTestStep step = config.steps[config.index];
        config.index = (config.index + 1) % config.steps.size();
        return step;
    });
}

void Act(const std::string& mode) {
    if (mode == "INF")
        RECORD_VVR_Drive_Start();
    else if (mode == "PRK")
        RECORD_VVR_Drive_Stop();
    else if (mode == "EVT")
        RECORD_VVR_EventStart(EVENT_STATUS_GSENSOR);
    else if (mode == "MAN")
        RECORD_VVR_EventStart(EVENT_STATUS_MANUAL);
    else if (mode == "MOT")
        RECORD_VVR_EventStart(EVENT_STATUS_MOTION);
}

void RecordTest() {
    while (!RecordHasGivenUp()) {
        const RecordTestStep step = TakeStep();
        RecordLog(kLogInfo, "AUTO-REC-CHANGE --------------\n");
        RecordLog(kLogInfo, "AUTO-REC-CHANGE  %s : %d sec\n", step.mode.str().c_str(), step.seconds);
        RecordLog(kLogInfo, "AUTO-REC-CHANGE --------------\n");
        Act(step.mode.str());
        if (!g_thread.SleepFor(std::chrono::seconds(std::max(step.seconds, 1))))
            return;
    }
}

}  // namespace

RecordTestConfig RecordTestConfig::Parse(Bytes payload) {
    const auto header = RecordFrom<WordPair>(payload);
    if (!header)
        return {};
    const auto [count, index] = *header;

    RecordTestConfig config;
    for (Bytes rest = payload.subspan(sizeof *header);
         std::ssize(config.steps) < count && rest.size() >= sizeof(RecordTestStep);
         rest = rest.subspan(sizeof(RecordTestStep)))
        config.steps.push_back(*RecordFrom<RecordTestStep>(rest));
    config.index = index >= 0 && index < std::ssize(config.steps) ? index : 0;
    return config;
}

void StartRecordTest(RecordTestConfig config) {
    if (config.steps.empty())
        return;
    g_config.Store(std::move(config));
    if (!g_thread.IsRunning() && !g_thread.Start("RecordTest", RecordTest))
        RecordLog(kLogError, "thread_pid_rec_test - create error:%d(%s)\n", errno, ErrorText());
}

void StopRecordTest() { g_thread.Stop(); }
