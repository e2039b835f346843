// The settings as the menu shows them. Some of its entries stand for several settings of the store at once; the cache
// holds the position of the chosen value, and the store gets what that position means.
#pragma once

#include <array>

#include "platform/settings/store.h"

class SettingCache {
public:
    // Takes every value from the store.
    void Load();

    int Get(SettingId id) const { return m_values[id]; }
    void Set(SettingId id, int value) { m_values[id] = value; }

    // Gives the store, in memory, all that the entry stands for.
    void Store(SettingId id) const;

private:
    void StoreSleepMode(SettingId changed) const;

    std::array<int, kSettingIds> m_values{};
};
