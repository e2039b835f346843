/*
 * Holds the simulated board at a temperature and checks when CTemp asks for the panel or the whole
 * camera to go off and on again. Limits are probed one degree to either side, and the delays to
 * the second.
 */
#include "controller/drv/CTemp.h"
#include "tests/controller/drv/driver_test.h"

namespace {

constexpr int32_t kLcdOff = APP_MSG_ID_UI_TEMP_AUTO_LCD_OFF_ENABLE, kLcdOn = APP_MSG_ID_UI_TEMP_AUTO_LCD_OFF_DISABLE;

class Heat : public DriverTest {
protected:
    // Afterwards the mean is that temperature, and each second brings one sample.
    void StartAt(const char* command) {
        m_board.Do(command);
        m_temp.emplace(8, "Temp Driver");
        // Half a second moves the checks in between two samples, so that none falls on the edge of
        // a count.
        m_board.Advance(500ms);
        m_temp->Enable();
    }

    std::optional<CTemp> m_temp;
};

TEST_F(Heat, ThePanelGoesOffAboveOneLimitAndOnBelowAnother) {
    StartAt("temp 100");
    EXPECT_THAT(Posted(100s), IsEmpty());

    StartAt("temp 101");
    EXPECT_THAT(Posted(31s), IsEmpty());
    EXPECT_THAT(Posted(1s), ElementsAre(kLcdOff));
    EXPECT_THAT(Posted(100s), IsEmpty());
    // From 95 to 100 the panel stays as it was, which keeps it from flickering around a single
    // limit.
    EXPECT_THAT(PostedAfter("temp 95", 100s), IsEmpty());
    EXPECT_TRUE(m_temp->GetLcdOffState());

    EXPECT_THAT(PostedAfter("temp 94", 31s), IsEmpty());
    EXPECT_THAT(Posted(1s), ElementsAre(kLcdOn));
}

TEST_F(Heat, TheCameraGoesOffOnlyWhenThatIsAllowedAndComesBackCool) {
    StartAt("temp 131");
    EXPECT_THAT(Posted(200s), ElementsAre(kLcdOff));

    StartAt("temp 131");
    m_temp->SetHighTempEvent(true);
    EXPECT_THAT(Posted(61s), IsEmpty());
    // Panel and camera go off in the same second, the 62nd.
    EXPECT_THAT(Posted(1s), ElementsAre(kLcdOff, APP_MSG_ID_UI_TEMP_POWER_OFF));
    EXPECT_THAT(PostedAfter("temp 60", 100s), IsEmpty());
    EXPECT_THAT(PostedAfter("temp 59", 62s), ElementsAre(APP_MSG_ID_UI_TEMP_POWER_ON));
}

TEST_F(Heat, TheFirstNineMinutesOfADriveDoNotCount) {
    StartAt("temp 101");
    m_temp->SetRecordMode(RECORD_MODE_DRIVE);
    // The usual 32 seconds begin only after the nine minutes.
    EXPECT_THAT(Posted(9min + 31s), IsEmpty());
    EXPECT_THAT(Posted(1s), ElementsAre(kLcdOff));
}

}  // namespace
