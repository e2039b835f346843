/*
 * Sets up the notice, live and settings screens for a test that plays the controller. Commands
 * carry m_hub as it stands, so a test edits it before Tell, and the picture checks then compare
 * the panel pixel by pixel with the stored images.
 */
#pragma once

#include "tests/ui/support/gui_test.h"
#include "ui/screens/live/recording.h"
#include "ui/screens/notices/notification.h"
#include "ui/screens/settings/list_setting.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::Pair;

// The three screens, with the test in the controller's place.
class ScreensTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        Add<CNotification>(GUI_APP_ID_NOTIFICATION);
        m_live = &Add<CRecording>(GUI_APP_ID_RECORDING);
        Add<CListSetting>(GUI_APP_ID_LIST_SETTING);
    }

    // A command of the controller, which carries its state.
    void Tell(IpcId id) { Receive(id, m_hub); }

    static void Press(std::initializer_list<int32_t> keys) {
        for (const int32_t key : keys)
            Keys(key);
    }

    // Whether the panel shows all of the picture there, or that part of it.
    static bool Shows(int image, GuiPoint at = {}, std::optional<GuiRect> part = {}) {
        // Fully transparent pixels of the picture are skipped, whatever the panel has there.
        const GuiImage picture = *GuiLoadImage(image);
        const GuiRect area = part.value_or(picture.Bounds());
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x)
                if (picture.At(x, y) >> 24 != 0 && picture.At(x, y) != Shown(at.x + x, at.y + y))
                    return false;
        // An empty picture has no pixel that could differ, and would otherwise pass.
        return bool(picture);
    }
    // Stops above the buttons at y = 191, which change with the focus.
    static bool ShowsQuestion(int image) { return Shows(image, {}, GuiRect{0, 0, kPanelWidth, 190}); }
    static bool ShowsCamera() { return Shown(160, 120) == kTransparent && Shown(5, 200) == kTransparent; }

    // Room in every folder, so none is full unless a test says so.
    DashHubInfo m_hub{.recordStatus = RECORD_STATUS_RECORDING,
                      .sdReady = 1,
                      .rearConnect = 1,
                      .rearNum = 1,
                      .sdStatus = SD_STATUS_READY,
                      .fileCount = {9, 9, 9, 9, 9}};
    CRecording* m_live = nullptr;
};
