// The screen table, and the ways from one screen to another. Only on the IPC thread once that runs.
#pragma once

#include <memory>

#include "ui/core/application.h"

void GuiAddApp(GuiAppId app, std::unique_ptr<CApplicationBase> screen);
void GuiDeleteAllApps();

// Null for an id that has no screen.
CApplicationBase* GuiFindApp(GuiAppId app);
GuiAppId GuiGetActiveAppId();

// The live view's load type that opens its main menu.
inline constexpr int kLiveLoadMainMenu = 1;

// Exit() of the active screen, then Reload() of the new one. While the controller is in GPS-sense mode, that screen
// takes the live view's place. Only the notices take a parameter.
void GuiChangeActiveApp(GuiAppId app);
void GuiChangeActiveApp(GuiAppId app, int loadType);
void GuiChangeActiveApp(GuiAppId app, int loadType, int param);
void GuiChangeActiveAppParkSleep(GuiAppId app);

// Into the touch calibration, named for where it returns to.
void GoToCalibrationFirst();
void GoToCalibration();
void GoToCalibrationFromSetting();
void GoToCalibrationFromFactory();

// Out of it. None of these calls its Exit().
void CalibrationDoneRequest();
void CalibrationRecordStartRequest();
void ReturnToSettingFromCalibration();
void GoToSimpleFactory();

enum IntegrityCheck : int { KS_CHECK_DELETE = 1, KS_CHECK_CHANGE = 2, KS_CHECK_BOTH = 3 };

// Into the integrity check, and out of it after its Exit().
void GoToKSIntegrityFromSetting(IntegrityCheck check);
void GoToKSIntegrityFromRecording(IntegrityCheck check);
void ReturnToSettingFromKSIntegrity();
void GotoLiveFromKSIntegrity();
void KSIntegrityRecordStartRequest();

void GoToRecordingMainMenu();
void LogGoToSetting();

// Before the play list is entered. Takes a PlayListType.
void GuiSetPlayFolder(int playListType);

// The hidden way into the debug menu: a long press of EVT, or a touch in the top right corner, three times with
// nothing in between. The settings' information page offers its keys. True when the menu was opened, and so the calling
// screen has been left.
bool DebugCheckProcess(int32_t key);
bool DebugCheckProcess(int x, int y);
void GoToDebugMode();
