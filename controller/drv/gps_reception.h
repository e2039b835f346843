#pragma once

#include "controller/drv/nmea.h"
#include "platform/board/clock.h"
#include "platform/os/log.h"

// Of the last whole cycle of GSV sentences. Signal-to-noise ratios are in dB.
struct SatelliteInfo {
    int count = 0;
    int snrAverage = 0;  // of the best five
    int snrBest = 0;
};

// What the receiver's sentences, and its silences, add up to. Posts the changes of the status. One thread at a time.
class GpsReception {
public:
    explicit GpsReception(const Logger& log);

    // One read from the port. True when it held an RMC sentence.
    bool OnText(std::string_view text);

    // A second without one.
    void OnSilence();

    // The power has been switched; and, later, the reader has found it off.
    void OnPowerSwitched(bool on);
    void OnUnpowered();

    void ClearTimeSync() { m_timeSynced = false; }

    GpsStatus status() const { return m_status; }
    const GpsRmcInfo& rmc() const { return m_rmc; }
    SatelliteInfo satellites() const { return m_satellites; }
    bool rmcReceived() const { return m_rmcReceived; }
    int maxSpeed() const { return m_maxSpeed; }
    int TripKilometres() const;
    GpsSenseInfo Sense() const;

private:
    void OnRmc(const NmeaFields& fields);
    void OnGsa(const NmeaFields& fields);
    void OnGsv(const NmeaFields& fields);
    void EndSatelliteCycle();

    void OnFix(std::string_view sentence);
    void SyncTime(std::string_view sentence);
    void OnNoFix();
    void BecomeConnected();
    void Disconnect();
    std::string PositionText() const;

    const Logger& m_log;
    GpsStatus m_status = GPS_STATUS_NONE;
    GpsRmcInfo m_rmc;
    GpsSenseInfo m_sense;
    std::vector<Satellite> m_cycle;
    SatelliteInfo m_satellites;
    bool m_gsaFix = false, m_fix3d = false, m_rmcValid = false, m_rmcReceived = false, m_timeSynced = false;
    int m_silentSeconds = 0, m_readsWithoutFix = 0;
    board::Instant m_fixLostAt, m_searchBegan, m_searchEnded;
    uint64_t m_speedSum = 0;
    int m_maxSpeed = 0;
};
