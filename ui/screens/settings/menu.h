// What the settings menu offers, and where in it the user is.
#pragma once

#include <span>

#include "platform/settings/store.h"
#include "ui/core/image_ids.h"
#include "ui/screens/component_ids.h"

enum class SettingPage { Values, ImpactLevels, FrontCalibration, RearCalibration, Date, Information, Reset, Format };

// A row of a tab. The position of a value is the value.
struct SettingList {
    SettingPage page;
    int row;
    int title = IMG_NONE;
    SettingId setting{};  // for the impact levels, that of the first axis
    int values = 0;
    int firstValue = IMG_NONE;   // beside the row
    int firstChoice = IMG_NONE;  // on the value page

    bool Edits(SettingId id) const { return page == SettingPage::Values && setting == id; }
};

struct SettingTab {
    ComponentId id;
    int title;
    int current, plain;  // in the tab bar
    std::span<const SettingList> lists;
};

std::span<const SettingTab> SettingTabs();

inline constexpr int kRowsPerPage = 4;

struct SettingNavigation {
    int mainIndex = 0, listIndex = 0, itemIndex = 0;

    const SettingTab& Tab() const { return SettingTabs()[mainIndex]; }
    const SettingList& List() const { return Tab().lists[listIndex]; }
    int ListTotal() const { return static_cast<int>(Tab().lists.size()); }
};

// One step on, or back, and around at the ends.
constexpr int Cycle(int index, int step, int count) { return (index + step + count) % count; }
