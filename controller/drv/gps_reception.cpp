/*
 * Turns the receiver's sentences and silences into one status, and posts a command to the UI when
 * it changes. OnText() handles at most one sentence per read, lets its handler update the flags,
 * then goes on to OnFix() or OnNoFix(); OnSilence() counts the seconds without text. A fix needs a
 * GSA with 2D or 3D and, after it, a valid RMC. These come in separate reads, so the flags have to
 * outlive a call.
 */
#include "controller/drv/gps_reception.h"

#include <numeric>

#include "common/text.h"
#include "controller/msg/app_msg.h"
#include "platform/os/clock.h"

namespace {

// The status changes at the next one.
constexpr int kSilentSecondsAllowed = 3, kReadsWithoutFixAllowed = 3;

// At speed a lost fix is most likely a bridge or a short tunnel.
constexpr int kBridgingSpeed = 50;
constexpr board::Duration kBridgingTime = 10s;

constexpr size_t kMaxSatellites = 100, kBestSatellites = 5;
constexpr int kBannerWidth = 25;

}  // namespace

GpsReception::GpsReception(const Logger& log) : m_log(log), m_searchBegan(board::Now()), m_searchEnded(m_searchBegan) {}

bool GpsReception::OnText(std::string_view text) {
    struct Kind {
        const char *tag, *logged;
        void (GpsReception::*handle)(const NmeaFields&);
    };
    // The first tag found ends the search, so the order is a ranking: a read holding both RMC and
    // GSA is handled as RMC alone.
    static constexpr Kind kKinds[] = {
        {"$GPRMC", "$GPRMC", &GpsReception::OnRmc}, {"$GNRMC", "$GPRMC", &GpsReception::OnRmc},
        {"$GLRMC", "$GPRMC", &GpsReception::OnRmc}, {"$GPGSA", "$GPGSA", &GpsReception::OnGsa},
        {"$GNGSA", "$GPGSA", &GpsReception::OnGsa}, {"$GLGSA", "$GPGSA", &GpsReception::OnGsa},
        {"$GPGSV", "$GPGSV", &GpsReception::OnGsv},
    };

    m_silentSeconds = 0;
    std::string sentence;
    bool isRmc = false;
    for (const Kind& kind : kKinds) {
        sentence = FindString(text, kind.tag).value_or("");
        if (sentence.empty())
            continue;
        m_log(kLogTrace, "FindString - %s. len:%zu\n", kind.tag, sentence.size());
        // The tag is compared without its dollar sign. A sentence that does not parse changes no
        // flag, yet an RMC still makes the function return true.
        if (const auto fields = NmeaFields::Parse(sentence); fields && fields->Text(0) == kind.tag + 1)
            (this->*kind.handle)(*fields);
        m_log(kLogDebug, "Find %s. len:%zu, %s\n", kind.logged, sentence.size(), sentence.c_str());
        isRmc = kind.handle == &GpsReception::OnRmc;
        break;
    }

    // Runs for every read, whatever it held. A GSV touches neither flag, so it repeats the verdict
    // of the sentences before it and also counts as a read without a fix.
    if (m_rmcValid && m_gsaFix)
        OnFix(sentence);
    else
        OnNoFix();
    return isRmc;
}

void GpsReception::OnRmc(const NmeaFields& fields) {
    const GpsRmcInfo decoded = DecodeRmc(fields);
    m_rmcReceived = true;
    // An RMC that calls itself valid is still refused until a GSA has reported a fix.
    m_rmcValid = decoded.valid && m_gsaFix;

    // Without a fix the sensed position and speed drop to zero, while m_rmc keeps the last valid
    // sentence. OnNoFix() needs its speed.
    const GpsRmcInfo now = m_rmcValid ? decoded : GpsRmcInfo{};
    m_sense.latitude = now.latitude;
    m_sense.longitude = now.longitude;
    m_sense.speed = now.speedKmh;
    m_speedSum += m_sense.speed;
    m_maxSpeed = std::max(m_maxSpeed, m_sense.speed);
    if (m_rmcValid)
        m_rmc = decoded;
}

void GpsReception::OnGsa(const NmeaFields& fields) {
    const GsaInfo gsa = DecodeGsa(fields);
    m_log(kLogDebug, "GPGSA - fix : %d\n", gsa.fixMode);
    m_sense.fixMode = static_cast<uint8_t>(gsa.fixMode);
    m_sense.hdop = gsa.hdop;
    m_fix3d = gsa.fixMode == GSA_FIX_3D;
    m_gsaFix = m_fix3d || gsa.fixMode == GSA_FIX_2D;
    // This can take validity away but not give it back: a GSA without a fix ends it at once, and
    // when the fix returns the next RMC has to confirm it.
    m_rmcValid &= m_gsaFix;
}

void GpsReception::OnGsv(const NmeaFields& fields) {
    const GsvInfo gsv = DecodeGsv(fields);
    // Message 1 starts afresh, which drops the remains of a cycle whose last message was lost.
    if (gsv.message == 1)
        m_cycle.clear();
    for (const Satellite& satellite : gsv.satellites)
        if (m_cycle.size() < kMaxSatellites)
            m_cycle.push_back(satellite);
    if (gsv.message == gsv.messages)
        EndSatelliteCycle();
}

void GpsReception::EndSatelliteCycle() {
    const int count = static_cast<int>(m_cycle.size());
    m_sense.satellites = std::min(count, kGpsSenseSatellites);
    // Filled before the sort, so these lists keep the receiver's order. Unused places are zeroed,
    // or satellites of the previous cycle would stay in them.
    for (int index = 0; index < kGpsSenseSatellites; ++index) {
        m_sense.snr[index] = index < count ? m_cycle[index].snr : 0;
        m_sense.prn[index] = index < count ? m_cycle[index].number : 0;
    }

    std::ranges::sort(m_cycle, std::greater(), &Satellite::snr);
    // Lengthens a short list as well as cutting a long one, so indexes 0 to 4 exist even when no
    // satellite was seen. The average divides by five whatever the count: 45, 42, 40, 38 and 35
    // add up to 200 and give 40.
    m_cycle.resize(kBestSatellites);
    const int sum = std::accumulate(m_cycle.begin(), m_cycle.end(), 0,
                                    [](int total, const Satellite& satellite) { return total + satellite.snr; });
    m_satellites = {count, sum / static_cast<int>(kBestSatellites), m_cycle[0].snr};
    m_log(kLogDebug, "Total=%d, SNR=%d+%d+%d+%d+%d=%d=%d db, Max=%d db\n", count, m_cycle[0].snr, m_cycle[1].snr,
          m_cycle[2].snr, m_cycle[3].snr, m_cycle[4].snr, sum, m_satellites.snrAverage, m_satellites.snrBest);
    m_cycle.clear();
}

void GpsReception::OnFix(std::string_view sentence) {
    m_readsWithoutFix = 0;
    if (m_status != GPS_STATUS_RECEIVING) {
        m_status = GPS_STATUS_RECEIVING;
        m_searchEnded = board::Now();
        m_log.Event(kBannerWidth, "[EVENT] GPS Receive OK.  ");
        AppUiCommand(APP_MSG_ID_UI_GPS_RECEIVE_OK);
    }
    // The clock is set once, from a 3D fix, until ClearTimeSync() or a power-off asks for it
    // again.
    if (!m_timeSynced && m_fix3d)
        SyncTime(sentence);
    m_log(kLogTrace, "receive ok. %s\n", PositionText().c_str());
}

void GpsReception::SyncTime(std::string_view sentence) {
    const std::string text(sentence);
    // A fix can come before the date is known. The flag then stays false, and the next read with a
    // 3D fix tries again.
    m_timeSynced = m_rmc.year != 0 && m_rmc.month != 0 && m_rmc.day != 0;
    if (!m_timeSynced) {
        m_log(kLogError, "GPS Time is invalid. Time Sync is cancel.\n");
        m_log(kLogError, "GPS Time Sync NMEA:%s\n", text.c_str());
        return;
    }
    m_log.Event(kBannerWidth, "[EVENT] Time Sync.\t\t ");
    m_log(kLogError, "GPS Time Sync. NMEA:%s\n", text.c_str());
    AppUiGpsRmcCommand(APP_MSG_ID_UI_GPS_TIME_SYNC, m_rmc);
}

void GpsReception::OnNoFix() {
    const board::Instant now = board::Now();
    // The speed is that of the last valid RMC. At 50 km/h or more the status is held until a read
    // comes ten seconds or more after the loss. Below that, three reads without a fix are let pass
    // and the fourth changes the status.
    if (m_status == GPS_STATUS_RECEIVING && m_rmc.speedKmh >= kBridgingSpeed) {
        // Here the counter only marks that the moment of the loss has been noted. OnFix() sets it
        // back to 0 for the next loss.
        if (m_readsWithoutFix == 0) {
            m_fixLostAt = now;
            m_readsWithoutFix = 1;
        }
        if (now - m_fixLostAt >= kBridgingTime)
            BecomeConnected();
        m_log(kLogTrace, "virtual connect. %ssec(s:%ssec, c:%ssec) %s\n", SecondsText(now - m_fixLostAt).c_str(),
              SecondsText(m_fixLostAt.time_since_epoch()).c_str(), SecondsText(now.time_since_epoch()).c_str(),
              PositionText().c_str());
    } else if (m_readsWithoutFix < kReadsWithoutFixAllowed) {
        ++m_readsWithoutFix;
    } else if (m_status != GPS_STATUS_CONNECTED) {
        BecomeConnected();
    }
    m_log(kLogTrace, "connect. %s\n", PositionText().c_str());
}

void GpsReception::BecomeConnected() {
    m_status = GPS_STATUS_CONNECTED;
    m_searchBegan = board::Now();
    m_log.Event(kBannerWidth, "[EVENT] GPS Connect.\t ");
    AppUiCommand(APP_MSG_ID_UI_GPS_CONNECT);
}

void GpsReception::OnSilence() {
    // Three silent seconds are counted and the fourth disconnects. The counter then stays at 3
    // until text arrives, and a status of none keeps the command from being posted again.
    if (m_silentSeconds < kSilentSecondsAllowed) {
        ++m_silentSeconds;
    } else if (m_status != GPS_STATUS_NONE) {
        Disconnect();
        m_log.Event(kBannerWidth, "[EVENT] GPS Disconnect. %d %d", m_status, m_silentSeconds);
        AppUiCommand(APP_MSG_ID_UI_GPS_DISCONNECT);
    }
    m_log(kLogTrace, "no data. %d %d\n", m_status, m_silentSeconds);
}

// Leaves the status alone; OnUnpowered() changes that later. The trip's sum and top speed go only
// when switching off.
void GpsReception::OnPowerSwitched(bool on) {
    m_sense = {};
    if (!on)
        m_speedSum = m_maxSpeed = 0;
}

void GpsReception::OnUnpowered() {
    // The status doubles as the mark that this has been done, so repeated calls post one command.
    if (m_status == GPS_STATUS_NONE)
        return;
    m_log(kLogInfo, "GPS Power off. GPS status is not none yet. Set GPS status None.\n");
    Disconnect();
    m_timeSynced = false;
    m_silentSeconds = m_readsWithoutFix = 0;
    m_log.Event(40, "[EVENT] GPS Disconnect(Power Off). %d %d", m_status, m_silentSeconds);
    AppUiCommand(APP_MSG_ID_UI_GPS_POWEROFF);
}

void GpsReception::Disconnect() {
    m_status = GPS_STATUS_NONE;
    m_searchBegan = board::Now();
    // With the flags gone, the next fix needs a new GSA and then a new RMC.
    m_gsaFix = m_fix3d = m_rmcValid = m_rmcReceived = false;
    m_rmc = {};
}

// The sum holds one speed per RMC, so it amounts to km/h times seconds when one comes each second.
// An hour at 60 km/h adds up to 216,000, and / 3600 is 60 km. Fractions are cut.
int GpsReception::TripKilometres() const { return static_cast<int>(m_speedSum / (1h / 1s)); }

GpsSenseInfo GpsReception::Sense() const {
    GpsSenseInfo sense = m_status == GPS_STATUS_NONE ? GpsSenseInfo{} : m_sense;
    sense.status = m_status;
    // While a search is running it began after the last one ended, so the difference is negative
    // and 0 is told. A search begun at 100 s and ended at 142 s gives 42.
    sense.secondsToFix = std::max(static_cast<int>((m_searchEnded - m_searchBegan) / 1s), 0);
    return sense;
}

std::string GpsReception::PositionText() const {
    return Format("LAT:%3.5f, LON:%3.5f, SPD:%d %d %d %d", m_rmc.latitudeNmea, m_rmc.longitudeNmea, m_rmc.speedKmh,
                  m_status, m_silentSeconds, m_readsWithoutFix);
}
