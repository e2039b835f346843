// What the live view paints around and over the camera's picture. With `update`, it is shown at once.
#pragma once

#include "common/hub_info.h"
#include "ui/core/draw.h"
#include "ui/core/gui_ids.h"

inline constexpr GuiRect kStatusBarRect{0, 0, kPanelWidth, 32};
inline constexpr GuiRect kInfoLineRect{0, 220, kPanelWidth, 20};

enum class RecordIcon {
    Drive,
    DriveImpact,
    Park,
    ParkImpact,
    Motion,
    Manual,
    Snapshot,
    Stopped,
    FolderFull,
    RearCollision,
};

struct StatusBar {
    RecordIcon record{};
    bool voiceRecord = false;
    bool rearConnect = false;
    GpsStatus gps{};
    bool driveFull = false, eventFull = false, manualFull = false;
};

void GuiComDrawStatusBar(const StatusBar& status, bool update);
void GuiComDrawRecordIcon(RecordIcon icon, bool update);
void GuiComDrawGpsIcon(GpsStatus gps, bool update);

// The date and the time, or what the controller's test modes ask for in their place.
std::string InfoLineText(const DashHubInfo& hub, std::time_t now);

// That text, and over the picture the verdict and the grid of the test modes.
void GuiComDrawInfoLine(const DashHubInfo& hub, int pipType, bool update);

// The whole screen: open for the camera's picture, or black.
void GuiComDrawPreviewArea(bool on, bool update);

// The lines that a camera is aimed by. The rear camera's limits lie further apart.
void GuiComDrawAimingGrid(bool rear);

// Between the two bars. False for an id that is no warning.
bool GuiComDrawAdasWarning(GuiMsgId warning);

void GuiComDrawStopOverwriteWarning(bool driveFolderFull);
