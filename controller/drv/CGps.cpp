#include "controller/drv/CGps.h"

#include "common/calendar.h"
#include "controller/drv/CLog.h"
#include "platform/board/node.h"
#include "platform/os/clock.h"

namespace {

using namespace std::string_view_literals;

constexpr char kPort[] = "/dev/ttyS4";
constexpr char kPowerNode[] = "/sys/devices/platform/qz_gpspwr/mode";
constexpr board::Duration kPeriod = 1s, kPowerCycleStep = 500ms, kReplayLineTime = 10ms;
constexpr size_t kShortestLoggedText = 2;

// Either make of receiver may be fitted, and ignores the other's command.
constexpr auto kUbloxColdStart = "\xb5\x62\x06\x04\x04\x00\xff\x87\x02\x00\x96\xf9"sv;
constexpr auto kMediaTekColdStart = "$PMTK103*30\r\n"sv;

// UBX-CFG-NMEA: version 4.0, with the extended satellite numbers.
constexpr auto kUbloxNmeaConfig =
    "\xb5\x62\x06\x17\x14\x00\x00\x40\x00\x02\x00\x00\x00\x00\x01\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x75\x50"sv;

int BytesWritten(const board::Fd& port, std::string_view command) {
    return port.Write(command) ? static_cast<int>(command.size()) : -1;
}

std::tm TimeOf(const GpsRmcInfo& rmc) {
    return DateTime{2000 + rmc.year, rmc.month, rmc.day, rmc.hour, rmc.minute, rmc.second}.ToTm();
}

}  // namespace

CGps::CGps(int id, const char* name) : CThreadDriver(id, name, "BB_DEBUG_GPS") {
    PowerControl(true, true);
    board::Sleep(kPowerCycleStep);
    PowerControl(false, false);
    board::Sleep(kPowerCycleStep);
    SetPowerEnable(true);
    Create();
}

void CGps::Destroy() {
    m_replay.Stop();
    CThreadDriver::Destroy();
}

void CGps::PowerControl(bool init, bool on) const {
    DrvDebug(kLogInfo, "PowerControl. init: %d, power: %d\n", init, on);
    if (!board::WriteNode(kPowerNode, on ? "1" : "0"))
        DrvDebug(kLogError, "PMIC GPS Power: Could not open file(%s)\n", kPowerNode);
}

void CGps::SetPowerEnable(bool on) {
    on |= m_alwaysPowerOn;
    if (!m_powered.exchange(on) && on)
        m_nmeaConfigWanted = true;
    PowerControl(false, on);
    DrvDebug(kLogInfo, "<<<<< GPS POWER(Enable) %s >>>>>\n", on ? "ON" : "OFF");
    m_reception.With([&](GpsReception& reception) { reception.OnPowerSwitched(on); });
}

void CGps::SetAlwaysPowerOn(bool always) {
    m_alwaysPowerOn = always;
    DrvDebug(kLogInfo, "GPS Always Power ON(%d)\n", always);
}

void CGps::SetColdStart() {
    DrvDebug(kLogError, "SetColdStart\n");
    m_coldStartWanted = true;
}

void CGps::ClearTimeSync() { m_reception.With(std::mem_fn(&GpsReception::ClearTimeSync)); }

void CGps::RunSimulation() {
    m_replay.Start(
        "gps.log", [this] { m_enable = false; }, [this](const std::string& line) { return Replay(line); });
}

GpsStatus CGps::GetStatus() const { return m_reception.With(std::mem_fn(&GpsReception::status)); }
GpsSenseInfo CGps::GetGpsSense() const { return m_reception.With(std::mem_fn(&GpsReception::Sense)); }
bool CGps::IsRmcReceived() const { return m_reception.With(std::mem_fn(&GpsReception::rmcReceived)); }
bool CGps::GetNorthSouth() const { return m_reception.With(std::mem_fn(&GpsReception::rmc)).north; }
bool CGps::GetEastWest() const { return m_reception.With(std::mem_fn(&GpsReception::rmc)).east; }
int CGps::GetMaxSpeed() const { return m_reception.With(std::mem_fn(&GpsReception::maxSpeed)); }
int CGps::GetTripDistance() const { return m_reception.With(std::mem_fn(&GpsReception::TripKilometres)); }

GpsPosition CGps::GetPosition() const {
    return m_reception.With([](const GpsReception& reception) {
        const GpsStatus status = reception.status();
        const GpsRmcInfo rmc = status == GPS_STATUS_NONE ? GpsRmcInfo{} : reception.rmc();
        return GpsPosition{.status = status,
                           .latitudeNmea = rmc.latitudeNmea,
                           .longitudeNmea = rmc.longitudeNmea,
                           .latitude = rmc.latitude,
                           .longitude = rmc.longitude,
                           .north = rmc.north != 0,
                           .east = rmc.east != 0,
                           .speed = status == GPS_STATUS_RECEIVING ? rmc.speed : 0};
    });
}

SatelliteInfo CGps::GetSatelliteInfo() const {
    return m_reception.With([](const GpsReception& reception) {
        return reception.status() == GPS_STATUS_NONE ? SatelliteInfo{} : reception.satellites();
    });
}

std::tm CGps::ConvertRMCTime2TM(const GpsRmcInfo& rmc) const {
    const std::tm time = TimeOf(rmc);
    DrvDebug(kLogInfo, "ConvertRMCTime2TM - %s\n", DateTimeText(time, "-").c_str());
    return time;
}

std::tm CGps::GetGPSTime() const {
    const std::tm time = TimeOf(m_reception.With(std::mem_fn(&GpsReception::rmc)));
    DrvDebug(kLogInfo, "GetGPSTime - %s\n", DateTimeText(time, "-").c_str());
    return time;
}

// The port is always drained, so that no stale fix waits in it.
void CGps::Run() {
    const board::Fd port = board::OpenDevice(kPort);
    if (!port)
        DrvDebug(kLogError, "device open failed. (%s)\n", kPort);

    for (auto text = ReadPort(port); IsRunning(); text = ReadPort(port)) {
        if (IsEnable() && m_powered) {
            if (text)
                Receive(*text);
            else
                m_reception.With(std::mem_fn(&GpsReception::OnSilence));
            SendRequests(port);
            continue;
        }
        if (IsEnable())
            m_reception.With(std::mem_fn(&GpsReception::OnUnpowered));
        const char* why = IsEnable() ? "GPS Power Off" : "GPS Thread Disable";
        if (text)
            DrvDebug(kLogTrace, "%s. But data is received. length:%zu\n", why, text->size());
        else
            DrvDebug(kLogTrace, "%s. data is not received. timeout.\n", why);
    }
}

// In the kernel's line mode, one read is one sentence. Nothing when a whole period has passed without one.
std::optional<std::string> CGps::ReadPort(const board::Fd& port) const {
    const board::Instant deadline = board::Now() + kPeriod;
    if (!board::WaitReadable(port.get(), deadline, StopEvent()))
        return std::nullopt;
    std::byte buffer[4096];
    const ptrdiff_t size = port.Read(buffer);
    if (size > 0)
        return std::string(reinterpret_cast<const char*>(buffer), size);
    DrvDebug(kLogError, size < 0 ? "gps data read failed.\n" : "gps data read length is 0.\n");
    SleepWhileRun(deadline - board::Now());
    return std::nullopt;
}

bool CGps::Receive(const std::string& text) {
    if (text.starts_with('$'))
        DrvDebug(kLogTrace, "gps - %s", text.c_str());
    if (CLog* log = m_log; log && m_logEnable && text.size() >= kShortestLoggedText)
        log->GpsPush(text);
    return m_reception.With([&](GpsReception& reception) { return reception.OnText(text); });
}

void CGps::SendRequests(const board::Fd& port) {
    const bool heard = GetStatus() != GPS_STATUS_NONE;
    if (m_coldStartWanted.exchange(false)) {
        if (!heard)
            return DrvDebug(kLogError, "Cold Start CMD Error. GPS is not connected\n");
        for (const auto& [make, command] : {std::pair{"", kUbloxColdStart}, {"mtk ", kMediaTekColdStart}}) {
            const int written = BytesWritten(port, command);
            DrvDebug(kLogError, "Cold Start %sCMD send %s:%d\n", make, written > 0 ? "OK" : "FAIL", written);
        }
    }
    if (heard && m_nmeaConfigWanted.exchange(false))
        DrvDebug(kLogError, "NMEA config CMD send:%d\n", BytesWritten(port, kUbloxNmeaConfig));
}

// Without power the file stands still, as the receiver would.
board::Duration CGps::Replay(const std::string& line) {
    while (!m_powered) {
        m_reception.With(std::mem_fn(&GpsReception::OnSilence));
        if (!m_replay.SleepFor(kPeriod))
            return 0s;
    }
    return Receive(line) ? kPeriod : kReplayLineTime;
}
