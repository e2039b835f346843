#include "controller/drv/CObd.h"

#include <cmath>

#include "common/text.h"
#include "controller/drv/CLog.h"
#include "controller/drv/supply.h"
#include "platform/settings/preferences.h"

namespace {

constexpr char kPort[] = "/dev/ttyAMA1";
constexpr int kBaud = 115200;
constexpr size_t kLongestLine = 1024;
constexpr board::Duration kPeriod = 1s;
constexpr int kRetries = 2, kSecondsToAnswer = 2;
constexpr std::chrono::seconds kNoParkLimit = 30 * 24h;

// By CObd::Step.
struct StepInfo {
    std::string_view name;
    const char* title;
};
constexpr StepInfo kSteps[] = {
    {"OBD+SBR+BRP", "Broadcasting Stop"},
    {"OBD+INF+VER", "OBD Version"},
    {"OBD+SRR+BAT", "OBD Battery"},
    {"OBD+INF+PWR", "Power Setting"},
    {"OBD+SBR+BMC", "Broadcasting"},
    {"OBD+SBR+BRT", "Broadcasting Start"},
    {"OBD+SBR+MES", "Report"},
};

void Banner(const Logger& log, const char* text) {
    if (log.Prints(kLogDetail))
        log.Event(25, "%s", text);
}

}  // namespace

CObd::CObd(int id, const char* name) : CThreadDriver(id, name, "BB_DEBUG_OBD") { Create(); }

void CObd::Destroy() {
    m_replay.Stop();
    CThreadDriver::Destroy();
}

ObdInfo CObd::GetObdInfo() const {
    ObdInfo info = m_info.Load();
    info.valid = true;
    return m_state == State::Ready ? info : ObdInfo{};
}

void CObd::StartReplay() {
    const auto opened = [this] {
        m_enable = false;
        m_state = State::Ready;
    };
    m_replay.Start("obd.log", opened, [this](const std::string& line) {
        DrvDebug(kLogDebug, "OBD Simulation step:%d\n", ParseMessage(line));
        return kPeriod;
    });
}

void CObd::Run() {
    const SerialLink link(kPort, kBaud, board::Parity::None, StopEvent());
    if (!link) {
        DrvDebug(kLogError, "device open failed. (%s)\n", kPort);
        return RequestStop();
    }
    SendStep(link, m_step);

    for (std::string pending; WaitEnabled();) {
        const std::string bytes = link.ReceiveSome(kLongestLine, board::Now() + kPeriod);
        if (bytes.empty() && IsEnable())
            OnSilence(link);
        for (const char byte : bytes) {
            pending += byte;
            if (byte == '\n' || pending.size() == kLongestLine)
                OnLine(link, std::exchange(pending, {}));
        }
    }
    SendStep(link, kStopBroadcast);
}

void CObd::OnLine(const SerialLink& link, const std::string& line) {
    m_silentSeconds = 0;
    if (ParseMessage(line) == 2 * m_step) {
        if (m_step == kStopBroadcast) {
            m_info.Store({});
            m_engineRunning = false;
            m_state = State::Connected;
            Banner(DrvDebug, "OBD Connect");
        }
        if (m_step != kReports)
            m_step = static_cast<Step>(m_step + 1);
        else if (m_state.exchange(State::Ready) != State::Ready)
            Banner(DrvDebug, "OBD Ready");
    }
    SendStep(link, m_step);
}

void CObd::OnSilence(const SerialLink& link) {
    ++m_silentSeconds;
    if (m_state == State::Unknown && m_silentSeconds <= kRetries) {
        DrvDebug(kLogError, "----->>>>> OBD Not response. retry(%d)\n", m_silentSeconds);
        SendStep(link, m_step);
    } else if (m_state == State::Unknown) {
        m_info.Store({});
        m_engineRunning = false;
        m_state = State::NoAdapter;
        Banner(DrvDebug, "NO OBD");
    } else if (m_state == State::Connected && m_step != kReports && m_silentSeconds >= kSecondsToAnswer) {
        DrvDebug(kLogError, "----->>>>> OBD Not command response. retry\n");
        SendStep(link, m_step);
    }
}

void CObd::SendStep(const SerialLink& link, Step step) const {
    if (step == kReports)
        return;
    const std::string command = std::string(kSteps[step].name) + ArgumentsOf(step) + "\r\n";
    if (link.Send(command))
        DrvDebug(kLogInfo, "Send OK(%zu):%s\n", command.size(), command.c_str());
    else
        DrvDebug(kLogError, "Send Fail(-1):%s\n", command.c_str());
}

std::string CObd::ArgumentsOf(Step step) const {
    switch (step) {
    case kStopBroadcast: return "<0";
    case kPower: {
        const auto parkTime = GetParkOffTimeValue();
        return Format("<ENB,%ld,%d", std::lround(GetLowBatteryVoltageValue(m_voltageType) * 1000),
                      static_cast<int>((parkTime > 0s ? parkTime : kNoParkLimit) / 1s));
    }
    case kChooseKeys: {
        std::string keys;
        for (const char* key : kObdKeys)
            keys.append(keys.empty() ? "<" : ",").append(key);
        return keys;
    }
    case kStartBroadcast: return "<" + std::to_string(kPeriod / 1ms);
    default: return "?";
    }
}

int CObd::ParseMessage(const std::string& line) {
    DrvDebug(kLogDebug, "OBD Message:%s", line.c_str());
    const size_t equals = line.find('=');
    if (equals == line.npos || !line.ends_with("\r\n")) {
        DrvDebug(kLogError, "Unknown OBD Message 2:%s\n", line.c_str());
        return kUnknownLine;
    }
    if (CLog* log = m_log; log && m_logEnable)
        log->ObdPush(line);

    const StepInfo* info = std::ranges::find(kSteps, std::string_view(line).substr(0, equals), &StepInfo::name);
    if (info == std::end(kSteps)) {
        DrvDebug(kLogError, "Unknown OBD Message 1:%s\n", line.c_str());
        return kUnknownLine;
    }
    const auto step = static_cast<Step>(info - kSteps);
    const std::string value = line.substr(equals + 1, line.size() - std::strlen("\r\n") - (equals + 1));
    if (TakeAnswer(step, value))
        return 2 * step;
    if (step != kReports)
        DrvDebug(kLogError, "%s Fail(%d):%s\n", info->title, 2 * step + 1, value.c_str());
    return 2 * step + 1;
}

bool CObd::TakeAnswer(Step step, const std::string& value) {
    switch (step) {
    case kVersion: TakeVersion(value); return true;
    case kBattery: {
        const auto millivolts = ValidationCheck(DrvDebug, value);
        if (millivolts)
            TakeBattery(*millivolts);
        return millivolts.has_value();
    }
    case kReports:
        return m_info.With([&](ObdInfo& info) {
            bool running = m_engineRunning;
            const bool sound = ApplyObdReport(DrvDebug, value, info, running);
            m_engineRunning = running;
            return sound;
        });
    default:
        if (value == "OK")
            DrvDebug(kLogInfo, "%s OK.\n", kSteps[step].title);
        return value == "OK";
    }
}

void CObd::TakeVersion(const std::string& value) {
    constexpr size_t kLength = sizeof(ObdInfo::firmwareVersion) - 1;
    DrvDebug(kLogInfo, "OBD Version:%s\n", value.c_str());
    if (value.find(',') != kLength)
        return;
    m_info.With([&](ObdInfo& info) { info.firmwareVersion = value; });
    DrvDebug(kLogInfo, "OBD FW Version:%s\n", value.substr(0, kLength).c_str());
}

void CObd::TakeBattery(int millivolts) {
    const int type = m_voltageType = VoltageTypeOf(millivolts);
    m_info.With([&](ObdInfo& info) { info.battery = static_cast<uint16_t>(std::clamp(millivolts, 0, UINT16_MAX)); });
    DrvDebug(kLogInfo, "Set OBD System Voltage Type:%d\n", type);
    DrvDebug(kLogInfo, "OBD Battery:%d(System Voltage Type:%d)\n", millivolts, type);
}
