// dashview's command line, and the first screen that it chooses.
#pragma once

#include <optional>

enum GuiStartMode : int {
    GUI_START_MODE_NONE = -1,
    GUI_START_MODE_POWERON = 0,
    GUI_START_MODE_INITPOWERON,
    GUI_START_MODE_POWEROFF,
    GUI_START_MODE_RESET,
    GUI_START_MODE_CALIBRATION,
    GUI_START_MODE_DRIVE,
    GUI_START_MODE_NORMAL = GUI_START_MODE_DRIVE,
    GUI_START_MODE_PARK,
    GUI_START_MODE_PLAY,
    GUI_START_MODE_SETTING,
    GUI_START_MODE_NOSD,
    GUI_START_MODE_NOTSUPPORTSD,
    GUI_START_MODE_SDERROR,
    GUI_START_MODE_SDFORMAT,
    GUI_START_MODE_SDREVERSE,
    GUI_START_MODE_SDSELECT,
    GUI_START_MODE_UPGRADE,
    GUI_START_MODE_UPGRADE_MODE,
    GUI_START_MODE_EVENT,
    GUI_START_MODE_SLEEP,
    GUI_START_MODE_POPUP,
    GUI_START_MODE_CAPTURE,
    GUI_START_MODE_IMAGE,
    GUI_START_MODE_IMG,
    GUI_START_MODE_KS,
    GUI_START_MODE_FBTEST,
    GUI_START_MODE_ONGPS,
    GUI_START_MODE_SPEEDCAM,
};

// Nothing when the usage was asked for, and has been printed.
std::optional<GuiStartMode> GuiParseOptions(int argc, char** argv);

// False for the modes that make no screen active. On the IPC thread.
bool GuiShowFirstScreen(GuiStartMode mode);
