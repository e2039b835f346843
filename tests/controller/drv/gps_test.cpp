/*
 * Tests the GPS code from single NMEA sentences up to the driver. The helpers build sentences with
 * a valid checksum; the Nmea tests decode them directly, while the Gps fixture mostly sends them
 * through a simulated serial port and looks at the posted ids and the position.
 */
#include <random>

#include "common/text.h"
#include "controller/drv/CGps.h"
#include "tests/controller/drv/driver_test.h"

namespace {

// The checksum is the XOR of the characters between $ and *, as two hex digits: kNoFix gives 53.
std::string Sentence(const std::string& body) {
    uint8_t checksum = 0;
    for (const char letter : body)
        checksum ^= letter;
    return Format("$%s*%02X\r\n", body.c_str(), checksum);
}

// Fix mode 1 is no fix, 2 is a 2D and 3 a 3D fix.
std::string Gsa(int fixMode) { return Format("GPGSA,A,%d,04,05,09,12,24,,,,,,,,2.5,1.3,2.1", fixMode); }
std::string Rmc(int knots) { return Format("GNRMC,123519,A,4807.038,N,01131.000,E,%d,084.4,230326,,", knots); }
// Status V marks the sentence as void, so it carries no position.
constexpr char kNoFix[] = "GPRMC,,V,,,,,,,,,,N";

GpsRmcInfo Decode(const std::string& body) { return DecodeRmc(NmeaFields::Parse(Sentence(body)).value()); }

TEST(Nmea, DecodesAFix) {
    const GpsRmcInfo rmc = Decode("GPRMC,123519,A,4807.038,S,01131.000,W,022.4,084.4,230394,003.1,W");
    EXPECT_EQ(Format("%d.%d.%d %d:%d:%d", rmc.day, rmc.month, rmc.year, rmc.hour, rmc.minute, rmc.second),
              "23.3.94 12:35:19");
    // 4807.038 is 48 degrees and 7.038 minutes, and 7.038 / 60 is 0.1173. 22.4 knots are 41.48
    // km/h, cut to 41.
    EXPECT_EQ(Format("%.5f %.5f, %.5f %.5f, %d km/h", rmc.latitude, rmc.longitude, rmc.signedLatitude,
                     rmc.signedLongitude, rmc.speedKmh),
              "48.11730 11.51667, -48.11730 -11.51667, 41 km/h");
    // 140 knots would be 259 km/h; the speed stops at 255.
    EXPECT_EQ(int{Decode(Rmc(140)).speedKmh}, 255);
}

TEST(Nmea, RefusesWhatIsNoSentence) {
    EXPECT_TRUE(NmeaFields::Parse("$GPRMC,,V,,,,,,,,,,N*53"));
    // In turn: a wrong checksum, one with a digit missing, nothing between $ and *, no fields, a
    // field of 20 digits, and 50 commas.
    for (const std::string& text :
         {std::string("$GPRMC,,V,,,,,,,,,,N*54"), std::string("$GPRMC,,V,,,,,,,,,,N*5"), std::string("$*"),
          Sentence("GPRMC"), Sentence("GPRMC," + std::string(20, '1')), Sentence("GPRMC" + std::string(50, ','))})
        EXPECT_FALSE(NmeaFields::Parse(text)) << text;
}

TEST(Nmea, APointIsNoDistanceFromItself) {
    // A NaN fails this check too, since no comparison with NaN is true.
    for (double latitude = -90; latitude <= 90; latitude += 0.37)
        ASSERT_LT(GpsDistance(latitude, 11, latitude, 11), 1) << latitude;
    EXPECT_NEAR(GpsDistance(48, 11, 49, 11), 111'190, 1);
}

class Gps : public DriverTest {
protected:
    Gps() {
        // Must be in place before Enable, so that the driver opens the test's port and not the
        // model's.
        AddNode("/dev/ttyS4", {.open = [this] { return m_port.Open(); }});
        m_gps.emplace(3, "GPS Driver");
        m_gps->Enable();
        m_board.Advance(10ms);
    }

    void SendRaw(const std::string& text) {
        m_board.With([&](sim::Hardware&) { m_port.Send(std::as_bytes(std::span(text))); });
        // Gives the driver time to read the text before the test goes on.
        m_board.Advance(1ms);
    }
    void Send(std::initializer_list<std::string> bodies) {
        for (const std::string& body : bodies)
            SendRaw(Sentence(body));
    }

    // Declared before the driver, so it is destroyed after it.
    sim::EventSource m_port;
    std::optional<CGps> m_gps;
};

TEST_F(Gps, TheTimeIsPostedOnceAndOnlyFromA3dFix) {
    // Sentences without a fix only show that a receiver is there. A 2D fix adds the reception, and
    // a 3D fix the time, once for two sentences.
    Send({Gsa(1), Rmc(10), kNoFix, kNoFix});
    EXPECT_THAT(Posted(), ElementsAre(APP_MSG_ID_UI_GPS_CONNECT));
    Send({Gsa(2), Rmc(10)});
    EXPECT_THAT(Posted(), ElementsAre(APP_MSG_ID_UI_GPS_RECEIVE_OK));
    Send({Gsa(3), Rmc(10), Rmc(10)});
    EXPECT_THAT(Posted(), ElementsAre(APP_MSG_ID_UI_GPS_TIME_SYNC));

    // Silence for about four seconds counts as a lost receiver and clears the position.
    EXPECT_THAT(Posted(3900ms), IsEmpty());
    EXPECT_THAT(Posted(200ms), ElementsAre(APP_MSG_ID_UI_GPS_DISCONNECT));
    EXPECT_EQ(m_gps->GetPosition().latitude, 0);
}

TEST_F(Gps, ALostFixIsBridgedForTenSecondsFromFiftyKmh) {
    // 26 knots are 48 km/h and 27 are 50, so the two cases lie on either side of the limit.
    for (const auto& [knots, expected] : {std::pair{26, 3}, {27, 10}}) {
        Send({Gsa(3), Rmc(knots), kNoFix});
        int seconds = 0;
        for (; seconds < 20 && m_gps->GetStatus() == GPS_STATUS_RECEIVING; ++seconds) {
            m_board.Advance(1s);
            // Sentences keep coming, so the loss of the fix is what ends the reception, not a
            // silent port. The bound of 20 ends the loop if it never does.
            Send({kNoFix});
        }
        EXPECT_EQ(seconds, expected);
    }
}

TEST_F(Gps, AveragesTheBestFiveSatellitesOfACycle) {
    Send({Gsa(3), Rmc(0), "GPGSV,2,1,06,01,40,083,10,02,17,308,41,12,07,344,,14,22,228,45",
          "GPGSV,2,2,06,15,40,083,30,16,17,308,24"});
    // Six satellites, of which one has no strength. The other five, 10, 41, 45, 30 and 24, add up
    // to 150, so the average is 30 and the best 45.
    EXPECT_THAT(m_gps->GetSatelliteInfo(), testing::FieldsAre(6, 30, 45));
}

TEST_F(Gps, OutlivesGarbageOnThePort) {
    const std::string fields[] = {"",   "A", "3",    "1",       "-1", "nan", "inf", "1e308", "9999999999999999999",
                                  "-.", "$", "%s%n", "\xff\xfe"};
    const char* const kinds[] = {"GPRMC", "GPGSA", "GPGSV"};
    // The fixed seed makes each run send the same garbage, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 500; ++round) {
        std::string body = kinds[round % std::size(kinds)], noise(1 + random() % 5000, 0);
        for (int count = random() % 24; count > 0; --count)
            body += "," + fields[random() % std::size(fields)];
        std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
        Send({Gsa(3), body});
        SendRaw("$" + body + noise);
    }
    // After all the noise, a good fix must still be found and decoded.
    Send({Gsa(3), Rmc(27)});
    EXPECT_EQ(m_gps->GetPosition().speed, 50);
}

TEST_F(Gps, ALongTripDoesNotWrap) {
    const Logger log("Trip", "BB_DEBUG_GPS");
    GpsReception reception(log);
    reception.OnText(Sentence(Gsa(3)));
    const std::string fix = Sentence(Rmc(135));  // 250 km/h
    // Each sentence counts as one second of travel, with no board time passing: 18000 seconds at
    // 250 km/h are 1250 km.
    for (auto time = 0s; time < 5h; ++time)
        reception.OnText(fix);
    EXPECT_EQ(reception.TripKilometres(), 1250);
}

}  // namespace
