#pragma once

#include <optional>

#include "platform/os/driver_base.h"
#include "platform/os/guarded.h"

struct ScheduleJob {
    board::Duration interval{};
    board::Instant target;  // the scheduler's to set
    bool start = false, repeat = false;
    bool expire = false;  // a job that does not repeat has fired
    bool runWhileDisabled = false;
    int32_t eventId = 0;  // an AppMsgId, or none
};

// Posts a message when its time has come, up to a second late, from a thread of its own; any thread may call it.
// There is one job, 0: another id is refused.
class CScheduler final : public CThreadDriver {
public:
    CScheduler(int id, const char* name);
    ~CScheduler() override { Destroy(); }

    bool SetScheduler(int jobId, ScheduleJob job);
    std::optional<ScheduleJob> GetScheduler(int jobId) const;
    bool GetSchedulerExpire(int jobId) const;
    bool ClearScheduler(int jobId);
    void StopScheduler(int jobId);

    // Despite its name, how long ago the target passed: 0 while it lies ahead, and for a job that has none.
    board::Duration GetSchedulerRemainTime(int jobId) const;

private:
    void Run() override;
    void LogStart() const override;
    void Check(ScheduleJob& job) const;
    bool IsJob(int jobId, const char* operation, const char* colon = ":") const;
    void LogJob(const char* verb, const ScheduleJob& job) const;

    Guarded<ScheduleJob> m_job;
};
