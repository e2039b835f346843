/*
 * Keeps the screens in a table by id, together with the id of the active one, and moves between
 * them. An ordinary change calls Exit() on the active screen, settles the new id and reloads the
 * screen found under it. The handovers set the id alone and then tell the target, by an operation
 * of its own, how it was reached. Operations that only some screens have go through Call(). The
 * table, the active id and the debug count are plain globals without a lock.
 */
#include "ui/core/switching.h"

#include <map>

#include "ui/core/bridge.h"
#include "ui/core/context.h"
#include "ui/core/draw.h"

namespace {

constexpr GuiRect kDebugCorner{kPanelWidth - 40, 0, 40, 40};
constexpr int32_t kDebugKey = KEY_VALUE_EVT_LONG;
constexpr int kDebugRepeats = 3;

std::map<GuiAppId, std::unique_ptr<CApplicationBase>> g_appTable;
GuiAppId g_activeAppId = GUI_APP_ID_NONE;
// Shared by the key and the touch check, so two long presses and one touch in the corner also make
// three.
int g_debugSetCount = 0;

// Calls an operation of the screen, if there is one and it has that operation.
template <class Role, class... Parameters, class... Arguments>
void Call(GuiAppId app, void (Role::*operation)(Parameters...), Arguments... arguments) {
    // The cast asks whether the screen has the role. It gives null for a null screen as well, so a
    // missing screen and a missing operation both end here quietly.
    if (auto* screen = dynamic_cast<Role*>(GuiFindApp(app)))
        (screen->*operation)(arguments...);
}

void Reload(GuiAppId app) {
    if (CApplicationBase* screen = GuiFindApp(app))
        screen->Reload();
}

void Reload(GuiAppId app, int loadType, int param) {
    if (CApplicationBase* screen = GuiFindApp(app))
        screen->Reload(loadType, param);
}

void LogChange(GuiAppId from, GuiAppId to) { GuiDebug(kLogInfo, "Active App ID Changed. %d -> %d\n", from, to); }

// Exit() runs while g_activeAppId still names the old screen. Afterwards the id may differ from
// the one asked for: GUI_APP_ID_RECORDING becomes GUI_APP_ID_GPS_SENSE while gpsSense is set.
// Callers therefore go on with g_activeAppId, not with their own argument.
void LeaveFor(GuiAppId app) {
    Call(g_activeAppId, &CApplicationBase::Exit);
    const bool gpsSense = app == GUI_APP_ID_RECORDING && GuiGetDashHubInfo().gpsSense;
    g_activeAppId = gpsSense ? GUI_APP_ID_GPS_SENSE : app;
}

// Without Exit() or Reload().
void HandOverTo(GuiAppId app) {
    LogChange(g_activeAppId, app);
    g_activeAppId = app;
}

// The return id is handed over first, so that it is in place when GuiChangeActiveApp() reloads the
// calibration screen.
void CalibrateFor(GuiAppId returnApp) {
    Call(GUI_APP_ID_CALIBRATION, &ReturningScreen::SetReturnAppId, returnApp);
    GuiChangeActiveApp(GUI_APP_ID_CALIBRATION);
}

// The check travels as the load type: the enum converts to int and so picks the overload with two
// parameters. KS_CHECK_BOTH arrives at Reload() as 3.
void CheckIntegrityFor(GuiAppId returnApp, IntegrityCheck check) {
    Call(GUI_APP_ID_KS_INTEGRITY, &ReturningScreen::SetReturnAppId, returnApp);
    GuiChangeActiveApp(GUI_APP_ID_KS_INTEGRITY, check);
}

// The screen stays the active one until the controller reports that it records.
void RequestRecordStart(GuiAppId from, const char* name) {
    // The log names the live view as the target already, although the active id stays with the
    // asking screen.
    LogChange(from, GUI_APP_ID_RECORDING);
    GuiDebug(kLogInfo, "%s ------> Record Start Request.\n", name);
    g_activeAppId = from;
    GuiSendUiMessage(GUI_MSG_ID_UI_RECORD_START_REQUEST);
}

// Any input that does not qualify sets the count back to 0: two good ones, a bad one and a good
// one leave it at 1. The third in a row clears it before the menu opens, so the next attempt
// starts from nothing.
bool CountDebugInput(bool qualifies) {
    g_debugSetCount = qualifies ? g_debugSetCount + 1 : 0;
    if (g_debugSetCount < kDebugRepeats)
        return false;
    g_debugSetCount = 0;
    GoToDebugMode();
    return true;
}

}  // namespace

// Takes ownership. A screen already stored under the id is destroyed without its Exit().
void GuiAddApp(GuiAppId app, std::unique_ptr<CApplicationBase> screen) { g_appTable[app] = std::move(screen); }

// Each screen gets its Exit(), active or not, while the table is still whole, so that GuiFindApp()
// keeps working meanwhile. Only then are they destroyed, and pointers from GuiFindApp() become
// invalid.
void GuiDeleteAllApps() {
    for (const auto& [app, screen] : g_appTable)
        screen->Exit();
    g_appTable.clear();
    g_activeAppId = GUI_APP_ID_NONE;
}

CApplicationBase* GuiFindApp(GuiAppId app) {
    const auto found = g_appTable.find(app);
    return found == g_appTable.end() ? nullptr : found->second.get();
}

GuiAppId GuiGetActiveAppId() { return g_activeAppId; }

void GuiChangeActiveApp(GuiAppId app) {
    LogChange(g_activeAppId, app);
    LeaveFor(app);
    Reload(g_activeAppId);
}

// In GPS-sense mode it is the GPS screen that is reloaded: reloading the live view in its place would leave the active
// screen deaf.
void GuiChangeActiveApp(GuiAppId app, int loadType) {
    GuiDebug(kLogInfo, "Active App ID Changed. %d -> %d. loadType:%d\n", g_activeAppId, app, loadType);
    LeaveFor(app);
    Reload(g_activeAppId, loadType, 0);
}

void GuiChangeActiveApp(GuiAppId app, int loadType, int param) {
    GuiDebug(kLogInfo, "Active App ID Changed. %d -> %d. loadType:%d, param:%d\n", g_activeAppId, app, loadType, param);
    LeaveFor(app);
    // For other screens the load type and the parameter are only logged, and the plain Reload() is
    // called.
    if (app == GUI_APP_ID_NOTIFICATION)
        Reload(app, loadType, param);
    else
        Reload(g_activeAppId);
}

void GuiChangeActiveAppParkSleep(GuiAppId app) {
    LogChange(g_activeAppId, app);
    LeaveFor(app);
    // Between the change and the reload, so that the flag is set by the time the screen's Reload()
    // runs.
    Call(g_activeAppId, &LiveScreen::SetParkStartSleep, true);
    Reload(g_activeAppId);
}

void GoToCalibrationFirst() { CalibrateFor(GUI_APP_ID_NONE); }
void GoToCalibration() { CalibrateFor(GUI_APP_ID_RECORDING); }
void GoToCalibrationFromSetting() { CalibrateFor(GUI_APP_ID_LIST_SETTING); }
void GoToCalibrationFromFactory() { CalibrateFor(GUI_APP_ID_SIMPLE_FACTORY); }

// The notices drop every event until the controller answers with one.
void CalibrationDoneRequest() {
    g_activeAppId = GUI_APP_ID_NOTIFICATION;
    GuiSendUiMessage(GUI_MSG_ID_UI_CALIBRATION_DONE);
}

void CalibrationRecordStartRequest() { RequestRecordStart(GUI_APP_ID_CALIBRATION, "Calibration"); }

// No Reload() here: ResumeFromCalibration() takes its place.
void ReturnToSettingFromCalibration() {
    HandOverTo(GUI_APP_ID_LIST_SETTING);
    Call(GUI_APP_ID_LIST_SETTING, &SettingScreen::ResumeFromCalibration);
}

void GoToSimpleFactory() {
    // Moves the id first, so that the Exit() within GuiChangeActiveApp() reaches the factory
    // screen and not the calibration.
    HandOverTo(GUI_APP_ID_SIMPLE_FACTORY);
    GuiChangeActiveApp(GUI_APP_ID_SIMPLE_FACTORY);
}

void GoToKSIntegrityFromSetting(IntegrityCheck check) { CheckIntegrityFor(GUI_APP_ID_LIST_SETTING, check); }
void GoToKSIntegrityFromRecording(IntegrityCheck check) { CheckIntegrityFor(GUI_APP_ID_RECORDING, check); }

void ReturnToSettingFromKSIntegrity() {
    HandOverTo(GUI_APP_ID_LIST_SETTING);
    Call(GUI_APP_ID_LIST_SETTING, &SettingScreen::ResumeFromKSIntegrity);
}

// Goes by way of the settings: they become the active screen and are then asked to go on to the
// live view.
void GotoLiveFromKSIntegrity() {
    HandOverTo(GUI_APP_ID_LIST_SETTING);
    Call(GUI_APP_ID_LIST_SETTING, &SettingScreen::GotoLive);
}

void KSIntegrityRecordStartRequest() { RequestRecordStart(GUI_APP_ID_KS_INTEGRITY, "KSIntegrity"); }

void GoToRecordingMainMenu() {
    HandOverTo(GUI_APP_ID_RECORDING);
    Call(GUI_APP_ID_RECORDING, &LiveScreen::MainMenuOn);
}

void LogGoToSetting() { LogChange(g_activeAppId, GUI_APP_ID_LIST_SETTING); }

void GuiSetPlayFolder(int playListType) { Call(GUI_APP_ID_PLAYLIST, &PlayListScreen::SetPlayFolder, playListType); }

bool DebugCheckProcess(int32_t key) {
    Print("#### [%s][%s][%d] - key(%d), g_debugSetCount(%d)\n", __func__, __FILE_NAME__, __LINE__, key,
          g_debugSetCount);
    return CountDebugInput(key == kDebugKey);
}

bool DebugCheckProcess(int x, int y) {
    Print("#### [%s][%s][%d] - x(%d), y(%d), g_debugSetCount(%d)\n", __func__, __FILE_NAME__, __LINE__, x, y,
          g_debugSetCount);
    return CountDebugInput(GuiRectContains(kDebugCorner, x, y));
}

void GoToDebugMode() {
    Print("#### [%s][%s][%d]\n", __func__, __FILE_NAME__, __LINE__);
    // The alive timer is started after the others are stopped, or it would be stopped with them.
    // The change of screen comes last, so timers started in the new screen's Reload() are left
    // running.
    KillAllTimer();
    StartTimer(GUI_TIMER_ID_GUI_ALIVE, kGuiAlivePeriod);
    GuiChangeActiveApp(GUI_APP_ID_DEBUG_SETTING);
}
