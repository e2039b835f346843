#pragma once

#include <mutex>

#include "common/keys.h"
#include "platform/board/input.h"
#include "platform/os/driver_base.h"

// Reads the front panel's keys on a thread of its own; any thread may call it.
// Posts APP_MSG_ID_UI_KEY_DOWN at a press and again when it has become long, and APP_MSG_ID_UI_KEY_UP at the release of
// a short one. The parameter is a KEY_STATUS ORed with the key's value.
class CKey final : public CThreadDriver {
public:
    CKey(int id, const char* name);
    ~CKey() override { Destroy(); }

    void Destroy() override;

    // Forgets what was pressed while it was disabled.
    void Enable() override;

    // Keys are followed, and not posted.
    void SetSkipKey(bool skip);

    // KEY_STATUS_SHORT, _LONG or _RELEASE.
    int32_t GetKeyStatus() const { return m_keyStatus; }

    // Whether the key that can wake the board is down now, by its own line. Works while the driver is disabled.
    static bool IsEventKeyHeld();

private:
    void Run() override;
    bool ReadDevice(const board::Fd& device);
    void Handle(const board::InputEvent& event);

    std::vector<board::Fd> m_devices;
    std::atomic<bool> m_skipKey = false;
    std::atomic<int32_t> m_keyStatus = KEY_STATUS_RELEASE;

    std::mutex m_inputMutex;  // for reading the devices, and for these:
    int32_t m_keyValue = KEY_VALUE_MAX;
    int m_prevKeyCode = 255;
};
