#pragma once

#include <initializer_list>
#include <utility>

#include "platform/settings/preferences.h"
#include "platform/settings/recording.h"
#include "ui/core/application.h"
#include "ui/core/bridge.h"
#include "ui/core/context.h"
#include "ui/core/file_list.h"
#include "ui/screens/live/live_steps.h"
#include "ui/screens/live/saver_pictures.h"
#include "ui/screens/live/status_bar.h"
#include "ui/screens/popups/popups.h"

// The live view, which is the home screen. The recorder draws the camera's picture under it; this screen keeps the area
// open and draws the bars, the warnings and the popups. It changes nothing itself: it asks the controller, and follows
// what that reports. Every event is dispatched by the step, m_uiStatus.
//
// Each group of operations is in the file named above it.
class CRecording final : public CApplicationBase, public LiveScreen {
public:
    CRecording();

    void Reload() override { Reload(0, 0); }
    void Reload(int loadType, int param) override;
    void Exit() override;
    void Update() override { GuiUpdateScreen(); }

    void SetParkStartSleep(bool sleep) override { m_parkStartSleep = sleep; }
    void MainMenuOn() override;

    LiveStep step() const { return m_uiStatus; }

    // touch_controls.cpp: for layouts with touch controls, which this model's are not. Nothing calls these.
    bool PipTouchSwap(int x, int y);
    void FishEyeQuadTouch(const GuiMouseEvent& event);
    void FishEyeMoveTouch(const GuiMouseEvent& event);
    void FishEyeMoveGesture(const GuiMouseEvent& event);
    void FishEyeSubMenuOn();
    void SaverMenuEvent(int entry);
    void ParkEventInfoEvent(int entry);

    // card_full.cpp: likewise not called.
    void ParkStopOverwriteCheck();
    void ParkEventOverwriteCheck();

private:
    using Duration = std::chrono::milliseconds;
    static constexpr Duration kClockTick = 500ms;  // so the seconds are never more than half of one late
    static constexpr Duration kMenuTime = 1min;
    static constexpr Duration kParkNoticeTime = 10s;

    // What follows when a warning or a popup ends.
    enum Then : int { kThenNothing = 0, kThenLiveMenu = 1, kThenRest = 2 };

    // What DisplayOn() and DisplayOff() do: draw, ask the controller to switch the panel, or both.
    enum Lcd : int { kDrawOnly = 0, kDrawAndSwitch = 1, kSwitchOnly = 16 };

    enum class Timers { Keep, Restart };
    enum class LiveEvent { Gsensor, Motion, Manual, Snapshot, RearCollision };
    enum ParkPopup : int { kParkNone = 0, kParkMotion = 1, kParkImpact = 2, kParkRadar = 3 };

    static const DashHubInfo& Hub() { return GuiGetDashHubInfo(); }
    static bool IsLiveOnly() { return Hub().recordStatus == RECORD_STATUS_LIVE; }
    static const char* ModeName(RecordMode mode) { return mode == RECORD_MODE_DRIVE ? "DRIVE" : "PARK"; }
    static void KillTimers(std::initializer_list<GuiTimerId> timers);
    bool IsDriving() const { return m_recordMode == RECORD_MODE_DRIVE; }
    bool IsWaitingForController() const;

    // recording.cpp
    void Start(bool menuOn);
    void TakeControllerState();
    void StartInPark(bool menuOn);
    void StartInDrive(bool menuOn);
    void StartAfterPark(bool menuOn);
    void ShowFirstPage(bool menuOn);
    void LiveMenuOn(Timers timers = Timers::Restart);
    void LiveMenuOff();
    void PreviewOn(bool update);
    void RedrawLive();
    void OpenMenu(GuiWindow& slot, GuiWindow window, LiveStep step);
    void WarningMenuOn();
    void SystemInfoOn();
    void LiveOffSettingOn();
    void Return(Then then);

    // status.cpp
    void onUserEvent(const GuiUserEvent& event) override;
    void DrawStatusBar(bool update);
    void DrawLiveInfoLine(bool update);
    void DrawRecordIcon();
    void OnGpsStatus(GpsStatus status);
    void EventStart(LiveEvent event);
    void EventEnd(LiveEvent event);
    RecordIcon IconOfEventStatus() const;
    void ShowRecordIcon(RecordIcon icon);
    const char* EventName(LiveEvent event) const;
    void LogEvent(LiveEvent event, const char* change) const;

    // input.cpp
    void onKeyEvent(const GuiKeyEvent& event) override;
    void onMouseEvent(const GuiMouseEvent& event) override;
    bool KeySounds(int32_t key) const;
    bool TakesInput() const;
    void OnPress(const LiveInput& input);
    void OnRelease(const LiveInput& input);
    void OnReleaseInStep(const LiveInput& input);
    void OnReleaseInDark(const LiveInput& input);
    void OnReleaseOnPicture(const LiveInput& input);
    void ManualEventOnKey(const LiveInput& input);
    void OnGesture(const TouchGesture& gesture);

    // menus.cpp
    void LiveMenuEvent(const LiveInput& input);
    void OnLiveMenuEntry(int entry);
    void MainMenuEvent(const LiveInput& input);
    void OnMainMenuEntry(int entry);
    void WarningMenuEvent(const LiveInput& input);
    void FormatPopupEvent(const LiveInput& input);
    void SystemInfoEvent(const LiveInput& input);
    void LiveOnlyEvent(const LiveInput& input);
    bool LogEntry(int entry) const;
    void LogUnknownEntry(int entry) const;

    // timers.cpp
    void onTimerEvent(GuiTimerId timer) override;
    void OnClockTick();
    void OnLiveMenuTimeout();
    void OnLcdOffTimeout();
    void RestartLiveMenuTimer();
    void LcdOffTimerRefresh();

    // display_power.cpp
    void DisplayOn(Lcd request);
    void DisplayOff(Lcd request = kDrawAndSwitch);
    void DisplayOnForPopup();
    void LoadLcdOffTime();
    void ChooseAutoLcdOff();
    void TempAutoLCDOffSetDisplayOff();
    void TempAutoLCDOffRefresh();
    void TempAutoLCDOff();
    void OnTooHotForLcd();
    void OnCooledDown();
    void OnAutoLcdOffSwitch(GuiMsgId id);
    void DisplayRearGearStatus();
    void DisapearRearGearStatus();

    // screensaver.cpp
    void ScreenSaver();
    void ScreenSaverTick();
    void DrawScreenSaver();
    void RestOnScreenSaver();
    void ScreenSaverExit() { StartScreenChange(false); }
    void StartScreenChange(bool fromSaver);
    StartLive StartLiveFromPipType() const;
    void StartLiveChangeRequest(StartLive screen);
    void SendStartLive();

    // requests.cpp
    [[gnu::format(printf, 2, 3)]] void LogRequest(const char* format, ...) const;
    void WaitForController(LiveStep step);
    void RecordStopFor(LiveStep step);
    void RecordStopRequest();
    void PlayRecordStop(PlayListType folder);
    void SettingRecordStop() { RecordStopFor(LIVE_GUI_STEP_SETTING_RECORD_STOP); }
    void AdasSettingRecordStop();
    void KSIntegrityRecordStop() { RecordStopFor(LIVE_GUI_STEP_KS_INTEGRITY_RECORD_STOP); }
    void TouchRecordStop() { RecordStopFor(LIVE_GUI_STEP_TOUCH_RECORD_STOP); }
    void LiveRecordStop();
    void LiveRecordStart();
    void LiveViewSettingRequest();
    void RecordStopped(RecordMode mode);
    void LiveStopped();
    void ChangeRecordMode(RecordMode mode);
    void EventRequest(LiveEvent event);
    void SdFormatConfirm();
    void SdSelectPopup();
    void SdFormatRequest();
    void WarningChangeRequest(int entry);
    void VoiceRecordChangeRequest(bool on);
    void SpeakerVolumeChangeRequest();
    void ParkOffChangeRequest(bool off);
    void WifiOnOffRequest(bool on);
    void ScreensaverOnOffRequest(bool on);

    // views.cpp
    void ChannelViewChange();
    void SetDewarpMode(FishEyeMode mode, int view = 0);
    void SetPipType(int type);
    void PipTypeChangeRequest(int type);
    void PipPositionChangeRequest(int position);
    void PipPositionNext();
    bool PIPDragCheck(const TouchGesture& drag);
    void FishEyeMenuOn(Duration time);

    // touch_controls.cpp
    FishEyeMoveControl FishEyeMoveAt(int x, int y) const;

    // warnings.cpp
    void AdasWarningStart(GuiMsgId warning);
    void AdasWarningTick();
    void AdasWarningStop(Then then);
    void RestAfterAdasWarning();
    void SystemNotificationStart(GuiMsgId id);
    void SystemNotificationStop(Then then);

    // event_popups.cpp
    void ParkEventNotification();
    void ParkEventNoticeStop(Then then);
    void OnParkEventNoticeTimeout();
    void OnParkEvent(ParkPopup list);
    void OnDriveEvent(EventStatus event);
    void ParkEventPopup(ParkPopup list);
    void ShowParkEvent();
    void WakeForPopup();
    void ParkEventPopupClose(Then then);
    void DriveEventPopup(const PopupKind& popup);
    void OnEventPopupTimeout();

    // card_full.cpp
    int CardStatus() const { return CheckOverwriteSdStatus(Hub().fileCount, m_recordMode); }
    int GetSDFullType(OverwriteKind kind) const;
    bool IsFull(OverwriteKind kind) const { return GetSDFullType(kind) == 0; }
    bool KeepsEvents() const { return m_keepsEvents && m_keepsManual; }
    void OverWrite_Main(int statusParam);
    void WarnWhileDriving(int status, int statusParam);
    void WarnAroundParking(int status, int statusParam);
    void HoldCardFullWarning(board::Duration time);
    void WarnDriver();
    void ReleaseIgnitionOff();
    void WarnAndWaitForUser();
    void OnEventRefused();
    void OnDelayedCardCheck();
    void StopOverwriteWarningStart(bool keepMenu);
    void StopOverwriteWarningStop(Then then);
    void OnStopOverwriteTick();
    void ClearOverwritePopupWaiting();

    LiveStep m_uiStatus = LIVE_GUI_STEP_LIVE;
    GuiWindow m_mainWnd, m_menuWnd, m_formatWnd, m_popupWnd;
    bool m_liveMenuShown = false;  // the keys work only while it is
    bool m_modeChanging = false;

    // What the controller and the settings said at the start, and what has happened since.
    RecordMode m_recordMode = RECORD_MODE_DRIVE;
    EventStatus m_eventStatus = EVENT_STATUS_NONE;
    RecordIcon m_recordIcon{};
    bool m_snapshotActive = false;
    bool m_voiceRecord = false;
    int m_rearConnect = 0, m_rearNum = 0;
    int m_pipType = PIP_TYPE_FRONT, m_pipPosition = 0;
    FishEyeInfo m_fishEye;
    int m_frontIndex = 0;

    // The way out of the live view.
    int m_formatCard = 0;
    PlayListType m_playFolder = PLAY_FILE_LIST_ALL;
    bool m_stopFromAdasMenu = false;

    // When the panel goes dark. A time of 0 is never.
    bool m_lcdOn = false;  // it never does
    bool m_menuAlwaysOn = false;
    bool m_parkStartSleep = false;
    bool m_reversing = false;
    Duration m_liveMenuOffTime{}, m_lcdOffTime{}, m_savedLcdOffTime{};

    // Darkens the panel after a time without input and leaves the step as it is.
    struct AutoLcdOff {
        bool wanted = false;     // because of the heat, or by the user
        bool bySetting = false;  // by the user: cooling down does not end it
        bool running = false;
        bool lit = true;
        Duration time{};
    } m_autoLcdOff;

    ScreenSaverType m_screenSaverType = SCREEN_SAVER_NONE, m_saverInUse = SCREEN_SAVER_NONE;
    StartLive m_startLive = START_LIVE_NONE;
    std::time_t m_saverTime = 0;
    ClockFace m_clockFace;
    Wallpapers m_wallpapers;

    GuiMsgId m_adasWarning = GUI_MSG_ID_NONE;
    int m_adasWarningTicks = 0;
    bool m_adasWokeDisplay = false;

    bool m_parkNoticeDone = false;
    ParkPopup m_parkeventlist = kParkNone;
    int m_parkAlarmCount = 0;

    // A folder that is kept is not overwritten, so it can fill up.
    bool m_keepsDrive = false, m_keepsEvents = false, m_keepsManual = false;
    bool m_overwrite_update_ok = false;  // a folder has been full
    bool m_overwritePopupWaiting = false;
    EventStatus m_OverWriteEventType = EVENT_STATUS_NONE;
    int m_sdStatus = 0, m_sdPopupSkipCheck = 0, m_statusParam = 0;
    int m_stopOverwriteTicks = 0;
};

// A line that says where in the live view it was printed.
#define LIVE_TRACE(format, ...)                                                              \
    AppDebug(kLogInfo, "#### [%s][%s][%d]" format, "./application/CRecording.cpp", __func__, \
             __LINE__ __VA_OPT__(, ) __VA_ARGS__)
