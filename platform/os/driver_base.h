// What all drivers have in common.
#pragma once

#include <atomic>

#include "platform/os/log.h"
#include "platform/os/worker.h"

// A driver without a thread works in its caller's. Its owner creates and destroys it; any thread may enable it.
class CDriverBase {
public:
    virtual ~CDriverBase();
    CDriverBase(const CDriverBase&) = delete;
    CDriverBase& operator=(const CDriverBase&) = delete;

    int GetID() const { return m_id; }
    const char* GetName() const { return m_name.c_str(); }

    // Lets go of the hardware. Harmless when repeated.
    virtual void Destroy() {}

    virtual void Enable();
    virtual void Disable();
    bool IsEnable() const { return m_enable; }

protected:
    // `levelVariable` is "BB_DEBUG_…". `detail` is added to the line that announces the driver.
    CDriverBase(int id, const char* name, const char* levelVariable, const std::string& detail = "");

    const Logger DrvDebug;
    std::atomic<bool> m_enable = false;

private:
    const int m_id;
    const std::string m_name;
};

// A driver with a worker thread. The derived constructor ends with Create(), and the derived destructor begins with
// Destroy(), so that Run() never sees half an object.
class CThreadDriver : public CDriverBase {
public:
    void Destroy() override;

    // Refused, with a log line, once the worker has been stopped.
    void Enable() override;
    void Disable() override;

protected:
    using CDriverBase::CDriverBase;

    void Create();

    // The worker's body. It returns soon after IsRunning() has turned false.
    virtual void Run() = 0;

    bool IsRunning() const { return m_worker.IsRunning(); }
    void RequestStop();

    // These return false, at once, when the driver is being destroyed.
    bool SleepWhileRun(board::Duration duration) const { return m_worker.SleepFor(duration); }

    // Wakes a period after it last did, however long the work in between took.
    bool WaitTick(board::Duration period);

    // For a worker that has nothing to do while it is disabled.
    bool WaitEnabled();

    const board::Event* StopEvent() const { return m_worker.StopEvent(); }

    // The worker's first line.
    virtual void LogStart() const { DrvDebug(kLogInfo, "start Thread\n"); }

    // The lines about creating, enabling and destroying the worker call it `label`; a driver whose worker changes its
    // job may change it in between. Destroy() tells of the end at `destroyLevel`.
    void SetThreadLabel(const char* label, int destroyLevel = kLogVerbose);
    const char* ThreadLabel() const { return m_label; }
    long ThreadHandle() { return m_worker.Handle(); }

private:
    board::Instant m_lastTick;
    board::Event m_enabled;
    bool m_created = false;
    std::atomic<const char*> m_label = "thread";
    std::atomic<int> m_destroyLevel = kLogVerbose;
    Worker m_worker;
};
