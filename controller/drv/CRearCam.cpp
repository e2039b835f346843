#include "controller/drv/CRearCam.h"

#include "common/text.h"
#include "controller/msg/app_msg.h"
#include "platform/board/node.h"

namespace {

constexpr char kStatusNode[] = "/sys/devices/platform/n3/status";
constexpr char kPowerNode[] = "/sys/devices/platform/n3/sensor_power_en";
constexpr int kPowerLine = 239;  // for a kernel without that node

constexpr board::Duration kBootPeriod = 100ms, kPeriod = 300ms;
constexpr board::Duration kBootWait = 5s, kPowerOnWait = 1s;

constexpr int kCodeNoCamera = 0, kCodeInvalid = 0xff;

// Nothing for a code that the receiver is not known to give.
std::optional<int> ResolutionOf(int code) {
    constexpr int kUnusableCodes[] = {kCodeNoCamera, 0x01, 0x02, 0x03, 0x04, 0x05, 0x08, 0x10, 0x20, 0x80};
    switch (code) {
    case 0x07:
    case 0x40: return 1920;
    case 0x09: return 2560;
    default: return std::ranges::count(kUnusableCodes, code) ? std::optional(CRearCam::kNoResolution) : std::nullopt;
    }
}

int Milliseconds(board::Duration duration) { return static_cast<int>(duration / 1ms); }

}  // namespace

CRearCam::CRearCam(int id, const char* name) : CThreadDriver(id, name, "BB_DEBUG_REARCAM"), m_powerLine(kPowerLine) {
    m_powerLine.MakeOutput(true);
    if (!board::NodeExists(kPowerNode))
        DrvDebug(kLogError, "There is no Rearcam power control path:%s\n", kPowerNode);
    SetPower(true);
    DrvDebug(kLogError, "REAR1:0, REAR2:-1, REAR3:-1, REAR4:-1,\n");
    Create();
    DrvDebug(kLogInfo, "Total RearCam Thread:%d\n", IsRunning());
}

void CRearCam::Destroy() {
    if (IsPowerOn())
        SetPower(false);
    CThreadDriver::Destroy();
}

void CRearCam::SetPower(bool on) {
    const std::lock_guard guard(m_mutex);
    if (on && m_powered)
        return DrvDebug(kLogInfo, ">>>>> rear camera already power on <<<<<\n");
    if (!board::WriteNode(kPowerNode, on ? "1" : "0"))
        m_powerLine.Set(on);
    m_powered = on;
    m_powerOnWait = on ? kPowerOnWait : 0s;
    DrvDebug(kLogInfo, "<<<<< REAR CAMERA POWER %s >>>>>\n", on ? "ON" : "OFF");
}

void CRearCam::Recheck() {
    const std::lock_guard guard(m_mutex);
    m_checkWanted = true;
}

bool CRearCam::IsPowerOn() const {
    const std::lock_guard guard(m_mutex);
    return m_powered;
}

bool CRearCam::IsReady() const {
    const std::lock_guard guard(m_mutex);
    return m_ready;
}

bool CRearCam::IsWired(int input) const {
    if (input < 0 || input >= kRearInputs)
        DrvDebug(kLogError, "Rear[%d] index error\n", input);
    return input == 0;
}

bool CRearCam::GetRearStatus(int input) const {
    const std::lock_guard guard(m_mutex);
    return IsWired(input) && m_decision.connected;
}

bool CRearCam::GetRearSignal(int input) const {
    const std::lock_guard guard(m_mutex);
    return IsWired(input) && m_signal;
}

int CRearCam::GetRearResolution(int input) const {
    const std::lock_guard guard(m_mutex);
    return IsWired(input) ? m_decision.resolution : kNoResolution;
}

CRearCam::Reading CRearCam::ReadHdStatus() {
    const std::string text(Trim(board::ReadNode(kStatusNode).value_or("")));
    int code = text.empty() ? kCodeInvalid : ParseInt(text, 16).value_or(kCodeNoCamera) & 0xff;
    DrvDebug(kLogDebug, "Rear[0] Status:%x(%s)\n", code, text.c_str());
    if (code == kCodeInvalid)
        return {{}, code};

    if (const auto resolution = ResolutionOf(code))
        m_resolution = *resolution;
    else
        DrvDebug(kLogError, "SetRearResolution[0] Error. resolution value is not defined. %d\n", code);
    const bool connected = m_resolution != kNoResolution;
    if (!connected && code != kCodeNoCamera)
        code = kCodeInvalid;
    return {{connected, m_resolution}, code};
}

void CRearCam::Run() {
    Print("[RearCam Driver] HDThreadMain(0)\n");
    DrvDebug(kLogInfo, "start HDThread[0]\n");
    {
        const std::lock_guard guard(m_mutex);
        const Reading reading = ReadHdStatus();
        m_decision = m_reported = reading.camera;
        m_bootWait = kBootWait;
        DrvDebug(kLogInfo, "HD cam detect wait. rearNo:0, time:%d\n", Milliseconds(kBootWait));
        DrvDebug(kLogInfo, BOLD_RED "Support only FHD rear cam\n" PLAIN);
        DrvDebug(kLogInfo, BOLD_RED "rearNo:0, reg:0x%x, decision:%d, resolution:%d, ready:0\n" PLAIN, reading.code,
                 m_decision.connected, m_decision.resolution);
    }
    for (board::Duration period = kBootPeriod; SleepWhileRun(period); period = IsReady() ? kPeriod : kBootPeriod)
        Pass(period);
}

void CRearCam::Pass(board::Duration elapsed) {
    const std::lock_guard guard(m_mutex);
    if (!m_ready && (IsBooting(elapsed) || !BecomeReady()))
        return;
    if (m_powerOnWait > 0s) {
        m_powerOnWait = std::max<board::Duration>(m_powerOnWait - elapsed, 0s);
        if (m_powerOnWait == 0s)
            CheckAfterPowerOn();
        DrvDebug(kLogDebug, "-----> REAR[0] CAMERA POWER ON WAIT:%d\n", Milliseconds(m_powerOnWait));
    } else if (IsEnable() && m_powered) {
        Monitor();
    }
}

// A camera that is still starting looks like none.
bool CRearCam::IsBooting(board::Duration elapsed) {
    if (m_bootWait <= 0s)
        return false;
    const int code = ReadHdStatus().code;
    m_bootWait = code == kCodeNoCamera || code == kCodeInvalid ? m_bootWait - elapsed : 0s;
    if (m_bootWait > 0s)
        DrvDebug(kLogDebug, "-----> REAR[0] CAMERA BOOT WAIT:%d\n", Milliseconds(m_bootWait));
    return m_bootWait > 0s;
}

bool CRearCam::BecomeReady() {
    const Reading reading = ReadHdStatus();
    if (reading.code == kCodeInvalid)
        return false;
    m_decision = m_reported = reading.camera;
    m_ready = true;
    m_powerOnWait = 0s;
    DrvDebug(kLogInfo, "Rearcam[0] Ready. reg:0x%x, decision:%d, resolution:%d, ready:1\n", reading.code,
             m_decision.connected, m_decision.resolution);
    return true;
}

void CRearCam::CheckAfterPowerOn() {
    m_decision = ReadHdStatus().camera;
    DrvDebug(kLogInfo, "Rear[0] Check Start. value:%d, counter:0, done:%d, resolution:%d\n", m_decision.connected,
             !m_checkWanted, m_decision.resolution);
    if (!std::exchange(m_checkWanted, false))
        return;
    if (m_decision == m_reported)
        return DrvDebug(kLogInfo, "Rearcam[0] first check is ok.\n");
    DrvDebug(kLogInfo, "Rearcam[0] first check is fail. re-config rearcam. value:%d, resolution:%d\n",
             m_decision.connected, m_decision.resolution);
    ReportDecision();
}

// Disable() comes before each report, or it could undo the Enable() with which the controller answers.
void CRearCam::Monitor() {
    const auto [camera, code] = ReadHdStatus();
    if (code == kCodeInvalid)
        return;
    m_signal = camera.connected;
    DrvDebug(kLogDebug, "No : 0, reg : %x, rear : %d => %d rearDone = 1 counter = 0 connected = %d\n", code,
             m_decision.connected, camera.connected, camera.connected);

    if (camera.connected != m_decision.connected) {
        m_decision = camera;
        Disable();
        ReportDecision();
    } else if (camera.resolution != m_decision.resolution) {
        DrvDebug.Framed(kLogError, '*', 60, " Rear[0] resolution is diffrent(old %d != new %d). What??? ",
                        m_decision.resolution, camera.resolution);
        DrvDebug.Event(25, "[EVENT] REAR[0] - Change");
        Disable();
        AppUiCommand(APP_MSG_ID_UI_REAR_DIFFERENT);
    }
}

void CRearCam::ReportDecision() {
    m_reported = m_decision;
    DrvDebug.Event(25, "[EVENT] REAR[0] - %s", m_decision.connected ? "IN" : "OUT");
    AppUiCommand(m_decision.connected ? APP_MSG_ID_UI_REAR_IN : APP_MSG_ID_UI_REAR_OUT);
}
