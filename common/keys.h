// The keys, as messages name them: one bit a key.
#pragma once

#include <cstdint>

enum KeyValue : int32_t {
    KEY_VALUE_NONE = 0x0,

    // Only ever injected; the controller acts on these itself.
    KEY_VALUE_POWER = 0x1,
    KEY_VALUE_MANUAL = 0x2,
    KEY_VALUE_PARK = 0x4,
    KEY_VALUE_MIC_SPEAKER = 0x8,
    KEY_VALUE_WIFI = 0x10,
    KEY_VALUE_INIT = 0x40,

    // The front panel's, which the screens act on.
    KEY_VALUE_ORVANTIS_START = 0x41,
    KEY_VALUE_CH = 0x100,
    KEY_VALUE_CH_LONG = 0x200,
    KEY_VALUE_MODE = 0x400,
    KEY_VALUE_MODE_LONG = 0x800,
    KEY_VALUE_MENU = 0x1000,
    KEY_VALUE_MENU_LONG = 0x2000,
    KEY_VALUE_REC = 0x4000,
    KEY_VALUE_REC_LONG = 0x8000,
    KEY_VALUE_EVT = 0x10000,
    KEY_VALUE_EVT_LONG = 0x20000,
    KEY_VALUE_ORVANTIS_END = 0x20001,

    KEY_VALUE_MAX = 0x20002,
};

// A key event is one of these ORed with a key value.
inline constexpr int32_t KEY_STATUS_SHORT = 0x1000000;
inline constexpr int32_t KEY_STATUS_LONG = 0x2000000;
inline constexpr int32_t KEY_STATUS_RELEASE = 0x8000000;

constexpr int32_t KeyValueOf(int32_t keyEvent) { return keyEvent & (KEY_STATUS_SHORT - 1); }
constexpr int32_t LongKey(int32_t key) { return key << 1; }
constexpr bool IsPanelKey(int32_t key) { return key > KEY_VALUE_ORVANTIS_START && key < KEY_VALUE_ORVANTIS_END; }
