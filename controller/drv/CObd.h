#pragma once

#include "controller/drv/file_replay.h"
#include "controller/drv/obd_report.h"
#include "controller/drv/serial_link.h"
#include "platform/os/driver_base.h"
#include "platform/os/guarded.h"
#include "platform/settings/preferences.h"

class CLog;

// Sets up an OBD adapter and reads its reports, on a thread of its own and while enabled; any thread may call it.
class CObd final : public CThreadDriver {
public:
    enum class State { NoAdapter = -1, Unknown, Connected, Ready };

    CObd(int id, const char* name);
    ~CObd() override { Destroy(); }

    void Destroy() override;

    State GetState() const { return m_state; }

    // All zero unless the adapter is ready.
    ObdInfo GetObdInfo() const;

    // As the last report told it, even without a figure for the engine's speed.
    bool GetEngineRunning() const { return m_engineRunning; }

    // 12 or 24, by the battery's voltage.
    int GetSystemVoltageType() const { return m_voltageType; }

    // Destroy() this driver before deleting the log.
    void SetLog(CLog* log) { m_log = log; }
    void SetLogEnable(bool enable) { m_logEnable = enable; }

    // Plays CONFIG/obd.log in place of the adapter, if the card has it.
    void StartReplay();

private:
    // The set-up, in its order. Each step is a command and the answer of the same name.
    enum Step { kStopBroadcast, kVersion, kBattery, kPower, kChooseKeys, kStartBroadcast, kReports };

    void Run() override;
    void OnLine(const SerialLink& link, const std::string& line);
    void OnSilence(const SerialLink& link);
    void SendStep(const SerialLink& link, Step step) const;
    std::string ArgumentsOf(Step step) const;

    // Twice the step that the line completes, one more when it tells that the step failed, kUnknownLine otherwise.
    static constexpr int kUnknownLine = 16;
    int ParseMessage(const std::string& line);
    bool TakeAnswer(Step step, const std::string& value);
    void TakeVersion(const std::string& value);
    void TakeBattery(int millivolts);

    std::atomic<State> m_state = State::Unknown;
    std::atomic<int> m_voltageType = kVoltageType12;
    std::atomic<CLog*> m_log = nullptr;
    std::atomic<bool> m_logEnable = false;
    Guarded<ObdInfo> m_info;
    std::atomic<bool> m_engineRunning = false;

    // The worker's.
    Step m_step = kStopBroadcast;
    int m_silentSeconds = 0;

    FileReplay m_replay{DrvDebug};
};
