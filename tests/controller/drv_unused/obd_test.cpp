/*
 * Plays the OBD adapter on the far end of the serial line and checks the commands CObd sends and
 * the values it takes from reports. The driver sets the adapter up in steps, each one sent when
 * the reply to the last is accepted, and SetUpAdapter() goes through them for tests that only need
 * the reports. The last two tests call the eco level and the report parser directly, without a
 * port.
 */
#include "controller/drv/CObd.h"
#include "platform/settings/store.h"
#include "tests/controller/drv_unused/driver_fixture.h"

namespace {

constexpr char kStop[] = "OBD+SBR+BRP<0\r\n";
constexpr char kReport[] = "50,1500,12600,1000,20,OFF,ON,OFF,-15,D,ON";

// Puts all values in one list, so that a single comparison also catches a field that should not
// have changed.
auto ValuesOf(const CObd& obd) {
    const ObdInfo i = obd.GetObdInfo();
    return std::vector<int64_t>{i.speed, i.rpm,      i.battery, i.distance,  i.pedal,    i.brake,
                                i.lamps, i.steering, i.gear,    i.sideBrake, i.ecoLevel, obd.GetEngineRunning()};
}

// kReport after parsing: the two lamp fields ON and OFF are joined into 1, and the eco level and
// running engine at the end are worked out, not sent.
const std::vector<int64_t> kReported{50, 1500, 12600, 1000, 20, 0, 1, -15, 'D', 1, 0, 1};

struct Obd : DriverFixture {
    Obd() {
        m_obd.Enable();
        // Enabling sends the stop command first. It is taken here, so the tests begin with the
        // reply to it.
        EXPECT_EQ(m_peer.Take(), kStop);
    }

    // Gives the command that follows.
    std::string Say(const std::string& line) {
        m_peer.Send(line + "\r\n");
        return m_peer.Take();
    }

    void SetUpAdapter() {
        for (const char* line : {"OBD+SBR+BRP=OK", "OBD+INF+VER=1", "OBD+SRR+BAT=12000", "OBD+INF+PWR=OK",
                                 "OBD+SBR+BMC=OK", "OBD+SBR+BRT=OK"})
            Say(line);
    }

    std::vector<int64_t> Report(const std::string& values) {
        EXPECT_EQ(Say("OBD+SBR+MES=" + values), "");
        return ValuesOf(m_obd);
    }

    SerialPeer m_peer{m_board, "/dev/ttyAMA1"};
    CObd m_obd{1, "obd"};
};

TEST_F(Obd, SetsTheAdapterUpRepeatingTheStepsThatFail) {
    SaveSettingValue(SETTING_ID_PARK_CUTOFF_24V, 2);
    SaveSettingValue(SETTING_ID_PARK_OFF_TIME, 6);
    // The reply must be exactly OK, otherwise the step is repeated.
    EXPECT_EQ(Say("OBD+SBR+BRP=OKAY"), kStop);
    EXPECT_EQ(Say("OBD+SBR+BRP=OK"), "OBD+INF+VER?\r\n");
    EXPECT_EQ(m_peer.Take(1900ms), "");
    // Without a reply the step is repeated after two seconds, but a bad one, such as 12A00 below,
    // repeats it at once.
    EXPECT_EQ(m_peer.Take(100ms), "OBD+INF+VER?\r\n");
    EXPECT_EQ(Say("OBD+INF+VER=V1.2,X"), "OBD+SRR+BAT?\r\n");
    EXPECT_EQ(Say("OBD+SRR+BAT=12A00"), "OBD+SRR+BAT?\r\n");
    EXPECT_EQ(Say("OBD+SRR+BAT=24100"), "OBD+INF+PWR<ENB,23900,2592000\r\n");
    EXPECT_EQ(Say("OBD+INF+PWR=OK"), "OBD+SBR+BMC<SPD,RPM,BAT,TDK,ACP,FBK,RLL,LLL,SWA,GEP,SBK\r\n");
    EXPECT_EQ(Say("OBD+SBR+BMC=OK"), "OBD+SBR+BRT<1000\r\n");
    EXPECT_EQ(Say("OBD+SBR+BRT=OK"), "");
    EXPECT_FALSE(m_obd.GetObdInfo().valid);

    EXPECT_EQ(Report(kReport), kReported);
    EXPECT_TRUE(m_obd.GetObdInfo().valid);
    // The version ends at the comma of V1.2,X.
    EXPECT_EQ(TextFrom(BytesOf(m_obd.GetObdInfo().firmwareVersion)), "V1.2");
    m_obd.Destroy();
    EXPECT_EQ(m_peer.Take(), kStop);
}

TEST_F(Obd, GivesUpAfterTwoRetriesYetTakesALateAdapter) {
    // These are the two retries, since the constructor took the first stop command.
    EXPECT_EQ(m_peer.Take(10s), std::string(kStop) + kStop);
    EXPECT_EQ(m_obd.GetState(), CObd::State::NoAdapter);
    SetUpAdapter();
    EXPECT_EQ(Report(kReport), kReported);
}

TEST_F(Obd, KeepsItsValuesThroughBadReportsAndGarbage) {
    SetUpAdapter();
    Report(kReport);
    // Too few fields, too many, an error, nonsense and a stray line end. Most fields differ from
    // kReport, so a report applied in part would show.
    for (const char* bad :
         {"", "9,9,9,9,9,ON,ON,ON,9,R", "9,9,9,9,9,ON,ON,ON,9,R,OFF,9", "9,ERROR,9,9,9,ON,ON,ON,9,R,OFF",
          "*,X,1x,99999999999999999999,-,on,*,ON,--1,Q,1", "9,9,9,9,9,ON,ON,ON,9,R,OFF\n"})
        EXPECT_EQ(Report(bad), kReported) << bad;
    for (unsigned seed = 0; seed < 20; ++seed)
        EXPECT_EQ(Report(Garbage(2000, seed)), kReported);
    // A line far longer than any report must not upset the next one.
    EXPECT_EQ(Report(std::string(3000, '7')), kReported);

    // One report in two pieces: 10 and 01 must join to a distance of 1001. An E for the engine
    // speed gives 0 while the engine still counts as running, and the left lamp alone is 2.
    m_peer.Send("OBD+SBR+MES=0,E,12000,10");
    Say("01,0,ON,OFF,ON,3,P,OFF");
    EXPECT_THAT(ValuesOf(m_obd), testing::ElementsAre(0, 0, 12000, 1001, 0, 1, 2, 3, 'P', 0, 1, 1));
}

TEST(ObdEcoLevel, ChangesAtTheEdgesOfItsBands) {
    const struct {
        // The limits move with the speed: at 30 an rpm of 1601 is already level 1, while at 31
        // even 1800 is level 0.
        int rpm, speed, level;
    } cases[] = {{0, 0, 1},     {900, 0, 1},   {901, 0, 2},   {1600, 1, 0},   {1601, 30, 1},  {2001, 30, 2},
                 {1800, 31, 0}, {2401, 70, 2}, {2600, 71, 1}, {2201, 120, 1}, {2400, 121, 0}, {3001, 255, 2}};
    for (const auto& [rpm, speed, level] : cases)
        EXPECT_EQ(EcoLevel(rpm, speed), level) << rpm << " at " << speed;
}

TEST(ObdReport, TellsEachValueInTheFormTheAdapterMeant) {
    // Set before the Logger is built, which is given the name of this variable.
    setenv("BB_DEBUG_OBD_REPORT_TEST", "4", 1);
    const Logger log("", "BB_DEBUG_OBD_REPORT_TEST");
    ObdInfo info;
    bool engineRunning = false;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(ApplyObdReport(log, "50,E,12600,1000,20,OFF,ON,OFF,-15,D,ON", info, engineRunning));
    const std::string lines = testing::internal::GetCapturedStdout();
    // The E is logged as it came although it is no number, switches appear as 0 or 1 and the gear
    // as its letter.
    for (const char* line : {"OBD Message RPM:E\n", "OBD Message FBK:0\n", "OBD Message RLL:1\n",
                             "OBD Message SWA:-15\n", "OBD Message GEP:D\n", "OBD Message SBK:1\n"})
        EXPECT_THAT(lines, testing::HasSubstr(line));
}

}  // namespace
