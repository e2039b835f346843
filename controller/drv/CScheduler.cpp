#include "controller/drv/CScheduler.h"

#include "controller/msg/app_msg.h"

namespace {

long long Milliseconds(board::Instant time) { return time.time_since_epoch() / 1ms; }

}  // namespace

CScheduler::CScheduler(int id, const char* name) : CThreadDriver(id, name, "BB_DEBUG_SCHEDULER") { Create(); }

bool CScheduler::IsJob(int jobId, const char* operation, const char* colon) const {
    if (jobId != 0)
        DrvDebug(kLogError, "%s - ID error%s%d\n", operation, colon, jobId);
    return jobId == 0;
}

void CScheduler::LogJob(const char* verb, const ScheduleJob& job) const {
    DrvDebug(kLogInfo, "%s. ID:0, Current:%lld, Interval:%lld, Start:%d, Repeat:%d, Expire:%d, Event ID:%d\n", verb,
             Milliseconds(board::Now()), static_cast<long long>(job.interval / 1ms), job.start, job.repeat, job.expire,
             job.eventId);
}

bool CScheduler::SetScheduler(int jobId, ScheduleJob job) {
    if (!IsJob(jobId, __func__))
        return false;
    job.target = board::Now() + job.interval;
    m_job.Store(job);
    LogJob("Add", job);
    return true;
}

std::optional<ScheduleJob> CScheduler::GetScheduler(int jobId) const {
    if (!IsJob(jobId, __func__))
        return std::nullopt;
    const ScheduleJob job = m_job.Load();
    LogJob("Get", job);
    return job;
}

bool CScheduler::GetSchedulerExpire(int jobId) const { return IsJob(jobId, __func__, " : ") && m_job.Load().expire; }

bool CScheduler::ClearScheduler(int jobId) {
    if (!IsJob(jobId, __func__))
        return false;
    m_job.Store({});
    LogJob("Clear", {});
    return true;
}

void CScheduler::StopScheduler(int jobId) {
    if (IsJob(jobId, __func__))
        m_job.With([](ScheduleJob& job) { job.start = false; });
}

board::Duration CScheduler::GetSchedulerRemainTime(int jobId) const {
    if (!IsJob(jobId, __func__))
        return 0s;
    const board::Instant target = m_job.Load().target, now = board::Now();
    return target != board::Instant{} && now > target ? now - target : 0s;
}

void CScheduler::LogStart() const { DrvDebug(kLogInfo, "start Thread(%lld)\n", Milliseconds(board::Now())); }

void CScheduler::Run() {
    while (SleepWhileRun(1s))
        m_job.With([this](ScheduleJob& job) { Check(job); });
}

void CScheduler::Check(ScheduleJob& job) const {
    if (!job.start || !(IsEnable() || job.runWhileDisabled))
        return;
    const board::Instant now = board::Now();
    DrvDebug(kLogDebug, "0 th schedule - cur:0x%llx, target:0x%llx\n", Milliseconds(now), Milliseconds(job.target));
    if (now < job.target)
        return;

    job.target += job.interval;
    job.start = job.repeat;
    job.expire |= !job.repeat;
    if (DrvDebug.Prints(kLogDetail))
        DrvDebug.Event(32, "[EVENT] ID - 0, Event ID - %d", job.eventId);
    if (job.eventId != 0)
        AppUiCommand(job.eventId);
}
