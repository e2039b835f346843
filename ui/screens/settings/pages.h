// The windows of the settings screen. Each shows the state that it is given as it is now, and its keys may change that
// state, which therefore has to outlive the window.
#pragma once

#include "ui/screens/layout.h"
#include "ui/screens/settings/date_editor.h"
#include "ui/screens/settings/menu.h"
#include "ui/screens/settings/setting_cache.h"

inline constexpr GuiRect kTitleRect{0, 0, kPanelWidth, 30};
inline constexpr GuiRect kPageRect{0, kTitleRect.height, kPanelWidth, kPanelHeight - kTitleRect.height};
inline constexpr int kTabBarTop = 210;

// With the number of the page that holds `index`, of all that `total` rows need.
void DrawTitle(int title, int index = 0, int total = 1);

// list_pages.cpp

GuiWindow SettingListUi(const SettingNavigation& at, const SettingCache& cache);
GuiWindow SettingValueUi(const SettingNavigation& at, SettingCache& cache);
GuiWindow SettingInfoUi();

// editor_pages.cpp

struct GsensorEdit {
    int axis = 0;
    std::optional<int> value;  // while it is being edited
};
GuiWindow SettingGsensorUi(const SettingList& list, SettingCache& cache, GsensorEdit& edit);
GuiWindow SettingDateUi(DateEditor& date);

// camera_pages.cpp: these lie over the camera's picture.

// The numbers appear in the log.
enum WarningStep : int {
    WARNING_STEP_OFF = 0,
    WARNING_STEP_BONNET = 1,
    WARNING_STEP_REAR = 2,
    WARNING_STEP_CAR_TYPE = 3,
    WARNING_STEP_CENTRE = 4,
};
GuiWindow WarningLiveUi(WarningStep step);
GuiWindow FisheyeCalUi();

// No row of the menu opens this page.
struct FishEyeViewEdit {
    enum Tab { kMove, kMode, kSave, kCancel, kTabs };
    int tab = kMove;
    bool moving = false;
};
GuiWindow FishEyeViewUi(FishEyeViewEdit& edit);
