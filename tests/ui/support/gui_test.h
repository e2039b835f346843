#pragma once

#include <gmock/gmock.h>

#include "platform/os/file.h"
#include "platform/os/ipc_queue.h"
#include "platform/os/system_queue.h"
#include "platform/settings/store.h"
#include "tests/support/test_board.h"
#include "ui/core/bridge.h"
#include "ui/core/context.h"
#include "ui/core/display.h"
#include "ui/core/ipc_thread.h"
#include "ui/core/screenshot.h"
#include "ui/core/switching.h"

// dashview without its threads, on a stepped clock: the test is the IPC thread. Only for ON_BOARD tests, one case a
// process. To see what a case draws, make /mnt/mmc/SCREENSHOT first: it gets a picture for each Look().
class GuiTest : public testing::Test {
protected:
    void SetUp() override {
        IPCMessageInit("DashView");
        SystemMessageInit("DashView");
        TimerInit("Gui", kGuiTimers, GuiTimerCallback);
        SettingBackupLoad();
        ASSERT_TRUE(SDLInit());
    }

    void TearDown() override {
        GuiDeleteAllApps();
        TimerDestroy();
        SDLDestroy();
    }

    template <class Screen, class... Arguments>
    Screen& Add(GuiAppId app, Arguments... arguments) {
        GuiAddApp(app, std::make_unique<Screen>(arguments...));
        return static_cast<Screen&>(*GuiFindApp(app));
    }

    // Time passes, and what comes for dashview is handled.
    void Run(board::Duration duration) {
        for (const board::Instant end = board::Now() + duration; board::Now() < end;) {
            m_board.Advance(std::min<board::Duration>(end - board::Now(), 100ms));
            while (const auto message = IPCMessageReceive(IPC_MSG_TYPE_DASHVIEW))
                GuiHandleMessage(*message);
        }
    }

    static void Receive(int32_t id, const auto&... payload) {
        GuiHandleMessage(IPCMessage::Make(IPC_MSG_TYPE_DASHVIEW, id, payload...));
    }
    static void Tap(int x, int y) { Receive(IPC_MSG_ID_DASHVIEW_TOUCH_INPUT, WordPair{x, y}); }
    static void Keys(int32_t key, int times = 1) {
        while (times-- > 0)
            Receive(IPC_MSG_ID_DASHVIEW_KEY_UP, key);
    }

    // Each takes what has been sent so far: the screens' requests with their parameter, or the messages to a program.
    using Request = std::pair<int32_t, int32_t>;
    static std::vector<Request> Requests() {
        std::vector<Request> requests;
        while (const auto message = SystemMessageReceive(GUI_MSG_TYPE_UI))
            requests.emplace_back(message->id, message->param);
        return requests;
    }
    static std::vector<int32_t> SentTo(IpcType type) {
        std::vector<int32_t> ids;
        while (const auto message = IPCMessageReceive(type))
            ids.push_back(message->id);
        return ids;
    }

    static Pixel Shown(int x, int y) { return GuiDisplayPixels()[y * kPanelWidth + x]; }

    // The pixels of a part of the panel.
    std::vector<Pixel> Look(const GuiRect& area = kScreenRect) {
        if (ExistsFile(kScreenShotDir) && ScreenShot())
            m_board.Advance(1ms);
        std::vector<Pixel> pixels;
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x)
                pixels.push_back(Shown(x, y));
        return pixels;
    }

    static std::string Printed(auto action) {
        testing::internal::CaptureStdout();
        action();
        return testing::internal::GetCapturedStdout();
    }

    TestBoard m_board;
};
