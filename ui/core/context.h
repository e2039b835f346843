// What dashview knows of the other programs. The IPC thread keeps it current between events, and only that thread may
// use it. The records are copies of messages: their fields can hold anything.
#pragma once

#include "common/fisheye.h"
#include "common/gps_records.h"
#include "common/hub_info.h"
#include "common/play_request.h"
#include "platform/board/clock.h"
#include "platform/os/fisheye_memory.h"
#include "platform/os/log.h"

// Any thread.
inline const Logger GuiDebug("[GUI] ", "BB_DEBUG_GUI");

// A level for the rows of a table that print nothing.
inline constexpr int kUnlogged = INT32_MAX;

struct GuiContext {
    DashHubInfo dashHubInfo;
    PlayRequest playerInfo;
    GpsSenseInfo gpsSenseInfo;
    bool exitSleep = false;
    bool bootLoadingPopup = true;
    std::optional<FishEyeMemory> fishEye;
};

// For the core, and for tests. Screens use the accessors.
inline GuiContext g_gui;

inline const DashHubInfo& GuiGetDashHubInfo() { return g_gui.dashHubInfo; }
inline const PlayRequest& GuiGetPlayerInfo() { return g_gui.playerInfo; }
inline const GpsSenseInfo& GuiGetGpsSenseInfo() { return g_gui.gpsSenseInfo; }

// The board has woken up since the live view last cleared this.
inline bool GuiGetExitSleep() { return g_gui.exitSleep; }
inline void GuiSetExitSleep(bool woken) { g_gui.exitSleep = woken; }

// Whether the power-on animation is still wanted.
inline bool GuiIsBootLoadingPopup() { return g_gui.bootLoadingPopup; }

// The 360-degree view that is shared with the player. Nothing, with a log line, when the memory could not be opened.
void GuiFishEyeSharedMemInit();
std::optional<FishEyeInfo> GuiGetFishEyeInfo();
void GuiSetFishEyeInfo(const FishEyeInfo& info);

// A screen's pause, during which events wait. False, at once, when the program is being stopped.
bool GuiPause(board::Duration duration);

// For long work, which should end early then.
bool GuiIsStopping();

// Ends the running pause and every later one; any thread.
void GuiCancelPauses();
