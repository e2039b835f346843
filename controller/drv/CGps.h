#pragma once

#include "controller/drv/file_replay.h"
#include "controller/drv/gps_reception.h"
#include "platform/os/driver_base.h"
#include "platform/os/guarded.h"

class CLog;

// All zero while no receiver is heard; otherwise the last valid fix.
struct GpsPosition {
    GpsStatus status{};
    float latitudeNmea = 0, longitudeNmea = 0;  // ddmm.mmmm
    float latitude = 0, longitude = 0;          // degrees, without sign
    bool north = false, east = false;
    float speed = 0;  // km/h; 0 unless the status is GPS_STATUS_RECEIVING
};

// Powers the GPS receiver and reads it on a thread of its own; any thread may call it. The constructor takes a second.
// Posts APP_MSG_ID_UI_GPS_CONNECT, _RECEIVE_OK, _DISCONNECT, _POWEROFF, and _TIME_SYNC with a GpsRmcInfo.
class CGps final : public CThreadDriver {
public:
    CGps(int id, const char* name);
    ~CGps() override { Destroy(); }

    void Destroy() override;

    void SetPowerEnable(bool on);

    // SetPowerEnable() then always switches on.
    void SetAlwaysPowerOn(bool always);
    void SetColdStart();

    // The next valid time is posted again.
    void ClearTimeSync();

    // Destroy() this driver before deleting the log.
    void SetLog(CLog* log) { m_log = log; }
    void SetLogEnable(bool enable) { m_logEnable = enable; }

    // Plays CONFIG/gps.log in place of the receiver, if the card has it.
    void RunSimulation();

    GpsStatus GetStatus() const;
    GpsPosition GetPosition() const;
    GpsSenseInfo GetGpsSense() const;
    SatelliteInfo GetSatelliteInfo() const;
    int GetSnrAverage() const { return GetSatelliteInfo().snrAverage; }
    bool IsRmcReceived() const;

    // Of the last valid fix, whatever the status.
    bool GetNorthSouth() const;
    bool GetEastWest() const;

    // Since the receiver was powered: km/h, and km (the sum of each second's km/h, over 3600).
    int GetMaxSpeed() const;
    int GetTripDistance() const;

    // UTC: of a record, and of the last valid fix.
    std::tm ConvertRMCTime2TM(const GpsRmcInfo& rmc) const;
    std::tm GetGPSTime() const;

private:
    void Run() override;
    void PowerControl(bool init, bool on) const;
    std::optional<std::string> ReadPort(const board::Fd& port) const;
    void SendRequests(const board::Fd& port);
    board::Duration Replay(const std::string& line);

    // Whether the text held an RMC sentence.
    bool Receive(const std::string& text);

    Guarded<GpsReception> m_reception{GpsReception(DrvDebug)};
    std::atomic<bool> m_powered = false, m_alwaysPowerOn = false;
    std::atomic<bool> m_coldStartWanted = false, m_nmeaConfigWanted = false;
    std::atomic<CLog*> m_log = nullptr;
    std::atomic<bool> m_logEnable = false;
    FileReplay m_replay{DrvDebug};
};
