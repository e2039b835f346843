/*
 * Checks how CKey turns readings of the key ladder into messages for short, long and released
 * keys. Start() uses the board's own keys, pressed by text command, while StartWithOwnLadder()
 * puts m_ladder behind the input device, so that a test can choose the raw readings and how they
 * are grouped. Events() then empties the message queue, so each check sees what came since the one
 * before.
 */
#include <linux/input.h>

#include "controller/drv/CKey.h"
#include "tests/controller/drv/driver_test.h"

namespace {

constexpr int kReleased = 4095, kHeldLong = 8191;

class Key : public DriverTest {
protected:
    void Start() {
        m_key.emplace(4, "Key Driver");
        m_key->Enable();
    }

    void StartWithOwnLadder() {
        // The node must be in place before Start() builds and enables the driver.
        AddNode("/dev/input/event3", {.open = [this] { return m_ladder.Open(); }});
        Start();
    }

    // All in one read, each with its end-of-report marker.
    void Report(std::initializer_list<int> readings) {
        std::vector<input_event> events;
        for (const int reading : readings)
            events.insert(events.end(), {{.type = EV_MSC, .code = MSC_SCAN, .value = reading}, {}});
        m_ladder.Send(std::as_bytes(std::span(events)));
        m_board.Advance(10ms);
    }

    static std::vector<int32_t> Events() {
        std::vector<int32_t> events;
        while (const auto message = SystemMessageReceive(APP_MSG_TYPE_UI)) {
            // The message id has to agree with the release bit in the parameter.
            EXPECT_EQ(message->id, message->param & KEY_STATUS_RELEASE ? APP_MSG_ID_UI_KEY_UP : APP_MSG_ID_UI_KEY_DOWN);
            events.push_back(message->param);
        }
        return events;
    }

    sim::EventSource m_ladder;
    std::optional<CKey> m_key;
};

TEST_F(Key, EachIsShortOrLong) {
    Start();
    for (const auto& [name, key] : {std::pair{"ch", KEY_VALUE_CH},
                                    {"mode", KEY_VALUE_MODE},
                                    {"menu", KEY_VALUE_MENU},
                                    {"evt", KEY_VALUE_EVT},
                                    {"rec", KEY_VALUE_REC}}) {
        m_board.Do(std::string("key ") + name);
        EXPECT_THAT(Events(), ElementsAre(KEY_STATUS_SHORT | key, KEY_STATUS_RELEASE | key)) << name;
        m_board.Do(std::string("key ") + name + " long");
        EXPECT_THAT(Events(), ElementsAre(KEY_STATUS_SHORT | key, KEY_STATUS_LONG | key)) << name;
    }
}

TEST_F(Key, AllReportsOfOneReadCountAndALongKeyOnlyOnce) {
    StartWithOwnLadder();
    // 344 followed by a release is a short CH. 1828 presses EVT and the first 8191 makes it long.
    // The second 8191 and the release add nothing, because the long event has already ended that
    // press.
    Report({344, kReleased, 1828, kHeldLong, kHeldLong, kReleased});
    EXPECT_THAT(Events(), ElementsAre(KEY_STATUS_SHORT | KEY_VALUE_CH, KEY_STATUS_RELEASE | KEY_VALUE_CH,
                                      KEY_STATUS_SHORT | KEY_VALUE_EVT, KEY_STATUS_LONG | KEY_VALUE_EVT));
    EXPECT_EQ(m_key->GetKeyStatus(), KEY_STATUS_RELEASE);
}

TEST_F(Key, StrayReadingsAndASecondKeyAreIgnored) {
    StartWithOwnLadder();
    // CH reaches from 344 to 616, so 343 and 617 just miss it, as 1829 just misses EVT. A release
    // or a long reading without a pressed key has nothing to end.
    Report({343, 617, 1829, -1, kReleased, kHeldLong});
    EXPECT_THAT(Events(), IsEmpty());

    Report({616});
    // CH is still held down, so REC leaves no event and the release that follows belongs to CH.
    m_board.Do("key rec long");
    Report({kReleased});
    EXPECT_THAT(Events(), ElementsAre(KEY_STATUS_SHORT | KEY_VALUE_CH, KEY_STATUS_RELEASE | KEY_VALUE_CH));
}

TEST_F(Key, WhatWasPressedWhileDisabledIsForgotten) {
    Start();
    m_key->Disable();
    m_board.Do("key menu");
    m_key->Enable();
    EXPECT_THAT(Posted(1s), IsEmpty());
}

}  // namespace
