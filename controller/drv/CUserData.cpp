#include "controller/drv/CUserData.h"

#include "controller/drv/CBattery.h"
#include "controller/drv/CGps.h"
#include "controller/drv/CGsensor.h"
#include "controller/drv/CMic.h"
#include "controller/drv/CTemp.h"

namespace {

constexpr int kHighestRate = 1000;
constexpr float kGravity = 1, kHighestZ = 4;

uint16_t Tenths(float volts) { return static_cast<uint16_t>(std::max(volts, 0.0f) * 10); }

}  // namespace

CUserData::CUserData(int id, const char* name, Sources sources)
    : CThreadDriver(id, name, "BB_DEBUG_USERDATA"), m_sources(sources) {
    Create();
}

void CUserData::SetInfo(int rate, int nightVision) {
    rate = std::clamp(rate, 1, kHighestRate);
    const int period = 1000 / rate;
    m_period = period * 1ms;
    DrvDebug(kLogInfo, "SetInfo - rate:%d/%d, nightVision:%d\n", rate, period, nightVision);
}

void CUserData::Run() {
    while (WaitEnabled() && WaitTick(m_period)) {
        if (!IsEnable())
            continue;
        const UserDataRecord record = Sample();
        DrvDebug(kLogDebug,
                 "[UDATA] %d.%03dsec, %d volt, %03d`C, Status=%d, X:%1.3f, Y:%1.3f, Z:%1.3f, LAT:%3.5f, LON:%3.5f, "
                 "SPD:%d, MIC:%d\n",
                 record.seconds, record.microseconds / 1000, record.voltage, record.temperature, record.status,
                 record.x, record.y, record.z, record.latitudeNmea, record.longitudeNmea, record.speed, record.micMute);
        if (const Callback callback = m_callback.Load())
            callback(record);
    }
}

UserDataRecord CUserData::Sample() const {
    const auto& [battery, gsensor, temp, gps, mic] = m_sources;
    const board::Duration now = board::WallNow().time_since_epoch();
    const GpsPosition position = gps.GetPosition();
    const SatelliteInfo satellites = gps.GetSatelliteInfo();
    const GValue peak = gsensor.GetGValue();
    gsensor.RestartPeak();

    const int status = (battery.GetAccInput() ? USER_DATA_ACC : 0) | (battery.GetDc() ? USER_DATA_DC : 0) |
                       (position.status == GPS_STATUS_RECEIVING ? USER_DATA_GPS : 0);
    return {.size = sizeof(UserDataRecord),
            .status = static_cast<uint8_t>(status),
            .seconds = static_cast<int32_t>(now / 1s),
            .microseconds = static_cast<int32_t>(now % 1s / 1us),
            .x = peak.x,
            .y = peak.y,
            .z = std::min(peak.z - kGravity, kHighestZ),
            .voltage = Tenths(battery.GetVoltage()),
            .lowVoltageLimit = Tenths(battery.GetLowVoltageLimit()),
            .temperature = static_cast<int8_t>(std::min(temp.GetTemperature(), INT8_MAX)),
            .latitudeNmea = position.latitudeNmea,
            .longitudeNmea = position.longitudeNmea,
            .latitude = position.latitude,
            .longitude = position.longitude,
            .north = position.north,
            .east = position.east,
            .speed = static_cast<uint8_t>(position.speed),
            .satellites = satellites.count,
            .snrAverage = satellites.snrAverage,
            .snrBest = satellites.snrBest,
            .micMute = mic.IsMute()};
}
