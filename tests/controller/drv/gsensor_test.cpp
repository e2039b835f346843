/*
 * Runs CGsensor against a simulated board: text commands fit a chip or set the acceleration,
 * simulated time moves on, and the tests look at the readings or at the ids posted meanwhile.
 * Start() builds the driver, so whatever a test sets before it is what the driver finds on
 * starting. A second Start() replaces the driver and so stands for a restart.
 */
#include "controller/drv/CGsensor.h"
#include "tests/controller/drv/driver_test.h"

namespace {

constexpr int32_t kImpact = APP_MSG_ID_UI_GSENSOR_EVENT;

class Gsensor : public DriverTest {
protected:
    void Start() {
        m_gsensor.emplace(2, "Gsensor Driver");
        m_gsensor->SetRecordMode(RECORD_MODE_DRIVE);  // 1.5 g sideways, 2 g up and down
        m_gsensor->Enable();
        m_board.Advance(500ms);
    }

    std::optional<CGsensor> m_gsensor;
};

TEST_F(Gsensor, EachChipIsFoundAndReadOnTheCamerasAxes) {
    m_board.Do("tilt 0.25 -0.5 1");
    for (const std::string chip : {"mc3416p", "mxc6655xa", "da280s", "da280", "bma253", "bma250e", "adxl345"}) {
        // The old driver has to go before the chip is exchanged, or it would still be running on
        // the new one.
        m_gsensor.reset();
        m_board.Do("gsensor " + chip);
        Start();
        // Tilt comes on top of the 1 g of rest, so a tilt of 1 on the last axis reads as 2.
        EXPECT_THAT(m_gsensor->GetGValue(), testing::FieldsAre(0.25f, -0.5f, 2.0f)) << chip;
    }
}

TEST_F(Gsensor, AChipThatAnswersLateIsFound) {
    m_board.Do("gsensor none");
    Start();
    m_board.Do("gsensor da280");
    m_board.Advance(2s);
    EXPECT_THAT(PostedAfter("impact 2 0 0", 500ms), ElementsAre(kImpact));
}

TEST_F(Gsensor, AnImpactIsAtLeastTheLevelOfItsAxis) {
    Start();
    for (const char* jolt : {"impact 1.49 0 0", "impact 0 -1.49 0", "impact 0 0 1.99", "impact 0 0 -1.99"})
        EXPECT_THAT(PostedAfter(jolt, 500ms), IsEmpty()) << jolt;
    for (const char* jolt : {"impact 1.5 0 0", "impact 0 -1.5 0", "impact 0 0 2", "impact 0 0 -2"})
        EXPECT_THAT(PostedAfter(jolt, 500ms), ElementsAre(kImpact)) << jolt;

    m_gsensor->SetEventStatus(EVENT_STATUS_MANUAL);
    EXPECT_THAT(PostedAfter("impact 3 0 0", 500ms), IsEmpty());
}

TEST_F(Gsensor, OneCrashIsOneImpactUntilItsAxisHasCalmedDown) {
    Start();
    EXPECT_THAT(PostedAfter("tilt 1.5 0 0", 500ms), ElementsAre(kImpact));
    EXPECT_THAT(PostedAfter("tilt 1.32 0 0", 500ms), IsEmpty());  // 23 counts below the level
    EXPECT_THAT(PostedAfter("tilt 1.5 0 0", 500ms), IsEmpty());
    // The gap of 0.1875 g is 24 counts, which makes 128 counts per g: the level of 1.5 g is 192
    // and the axis is ready again at 168. The 1.32 g above is 169, one count too many.
    EXPECT_THAT(PostedAfter("tilt 1.3125 0 0", 500ms), IsEmpty());  // 24
    EXPECT_THAT(PostedAfter("tilt 1.5 0 0", 500ms), ElementsAre(kImpact));
    // The second axis passes its own level here, but the first is still up, so this is the same
    // crash.
    EXPECT_THAT(PostedAfter("tilt 1.5 2 0", 500ms), IsEmpty());
}

TEST_F(Gsensor, WhatIsThereFromTheStartIsNoImpact) {
    m_board.Do("tilt 2 0 0");
    Start();
    EXPECT_THAT(Posted(1s), IsEmpty());
}

TEST_F(Gsensor, TellsWhetherMotionWokeTheBoard) {
    for (const std::string chip : {"mc3416p", "da280s", "da280", "bma253"}) {
        m_gsensor.reset();
        m_board.Do("gsensor " + chip);
        Start();
        for (const auto& [jolt, woke] : {std::pair{"impact 2 0 0", true}, {"impact 0.3 0 0", false}}) {
            m_gsensor->EnterSleepSetting();
            m_board.Do(jolt);
            EXPECT_EQ(m_gsensor->ExitSleepSetting(), woke) << chip;
        }
    }
}

TEST_F(Gsensor, CalibrationTakesOutACrookedMountForGood) {
    m_board.Do("tilt 0.25 -0.125 0.0625");
    Start();
    m_gsensor->SetCalibration({}, true);
    EXPECT_THAT(Posted(16s), ElementsAre(APP_MSG_ID_UI_GSENSOR_CALIBRATION_OK));
    m_gsensor->SaveCalibration();
    // The new driver has only the saved calibration to go by. Gravity stays in the result, hence 1
    // on the last axis.
    Start();
    EXPECT_THAT(m_gsensor->GetGValue(), testing::FieldsAre(0.0f, 0.0f, 1.0f));

    m_gsensor->SetCalibration({}, true);
    EXPECT_THAT(PostedAfter("tilt 1.1 0 0", 5s), ElementsAre(APP_MSG_ID_UI_GSENSOR_CALIBRATION_FAIL));
    m_gsensor->SetCalibration({}, true);
    // A chip that no longer answers gives ERROR, unlike the FAIL for too strong a tilt.
    EXPECT_THAT(PostedAfter("gsensor none", 1s), ElementsAre(APP_MSG_ID_UI_GSENSOR_CALIBRATION_ERROR));
}

}  // namespace
