#include "platform/os/driver_base.h"

#include <cerrno>

#include "common/text.h"

CDriverBase::CDriverBase(int id, const char* name, const char* levelVariable, const std::string& detail)
    : DrvDebug(Format("(%s) ", name), levelVariable), m_id(id), m_name(name) {
    DrvDebug(kLogInfo, "%s, ID:%d, Dbg:%d%s\n", name, id, DrvDebug.level(), detail.c_str());
}

CDriverBase::~CDriverBase() { DrvDebug(kLogVerbose, "~%s\n", GetName()); }

void CDriverBase::Enable() {
    m_enable = true;
    DrvDebug(kLogInfo, "enable\n");
}

void CDriverBase::Disable() {
    m_enable = false;
    DrvDebug(kLogInfo, "disable\n");
}

void CThreadDriver::Create() {
    m_created = m_worker.Start(GetName(), [this] {
        LogStart();
        m_lastTick = board::Now();
        Run();
        DrvDebug(kLogVerbose, "end Thread\n");
    });
    if (m_created)
        DrvDebug(kLogInfo, "%s - create ok : pid - %d, tid - %ld\n", ThreadLabel(), 0, m_worker.Handle());
    else
        DrvDebug(kLogError, "%s - create error:%d(%s)\n", ThreadLabel(), errno, ErrorText());
}

void CThreadDriver::RequestStop() {
    m_worker.RequestStop();
    m_enable = false;
}

void CThreadDriver::Destroy() {
    if (!std::exchange(m_created, false))
        return;
    RequestStop();
    m_worker.Stop();
    DrvDebug(m_destroyLevel, "%s - destroy\n", ThreadLabel());
}

void CThreadDriver::Enable() {
    if (!IsRunning())
        return DrvDebug(kLogError, "%s enable error - already destroy\n", ThreadLabel());
    m_enable = true;
    m_enabled.Set();
    DrvDebug(kLogInfo, "%s enable\n", ThreadLabel());
}

void CThreadDriver::Disable() {
    if (!IsRunning())
        return DrvDebug(kLogError, "%s disable error - already destroy\n", ThreadLabel());
    m_enable = false;
    DrvDebug(kLogInfo, "%s disable\n", ThreadLabel());
}

void CThreadDriver::SetThreadLabel(const char* label, int destroyLevel) {
    m_label = label;
    m_destroyLevel = destroyLevel;
}

bool CThreadDriver::WaitTick(board::Duration period) {
    // Ticks that were missed altogether are not made up for.
    m_lastTick = std::max(m_lastTick + period, board::Now());
    return m_worker.SleepUntil(m_lastTick);
}

bool CThreadDriver::WaitEnabled() {
    while (IsRunning() && !IsEnable()) {
        board::WaitReadable(m_enabled.fd(), board::kNever, StopEvent());
        m_enabled.Clear();
    }
    return IsRunning();
}
