#pragma once

#include <gmock/gmock.h>

#include "controller/drv/driver_host.h"
#include "controller/msg/app_msg.h"
#include "platform/settings/store.h"
#include "tests/support/test_board.h"

using testing::ElementsAre;
using testing::IsEmpty;

struct FakeHost : DriverHost {
    DashHubInfo GetDashHubInfo() const override {
        DashHubInfo info{};
        info.rearConnect = 1;
        return info;
    }
    int GetRearCamCount() const override { return 1; }
    std::string GetWavFile(int id) const override { return id >= 0 && id < std::ssize(sounds) ? sounds[id] : ""; }
    void GuiCommand(IpcId) override {}
    void GuiNotificationParam(Notification, int) override {}

    std::vector<std::string> sounds;
};

// A board with the factory's settings, and the test in the place of the application thread.
class DriverTest : public testing::Test {
protected:
    explicit DriverTest(std::filesystem::path gpsLog = {}) : m_board(std::move(gpsLog)) {
        MakeDefaultSetting();
        SystemMessageInit("test");
    }
    ~DriverTest() override { SystemMessageRemove(); }

    // The ids posted since the last call, and while `time` passes.
    std::vector<int32_t> Posted(board::Duration time = 0s) {
        m_board.Advance(time);
        std::vector<int32_t> ids;
        while (const auto message = SystemMessageReceive(APP_MSG_TYPE_UI))
            ids.push_back(message->id);
        return ids;
    }

    std::vector<int32_t> PostedAfter(const std::string& command, board::Duration time) {
        m_board.Do(command);
        return Posted(time);
    }

    // To put something in the place of a model's device.
    void AddNode(const std::string& path, sim::Node node) {
        m_board.With([&](sim::Hardware& hardware) { hardware.board().bus.AddNode(path, std::move(node)); });
    }
    void AddCommand(const std::string& name, std::function<sim::Reply(const sim::Words&)> run) {
        m_board.With([&](sim::Hardware& hardware) { hardware.board().bus.AddCommand(name, std::move(run)); });
    }

    TestBoard m_board;
    FakeHost m_host;
};
