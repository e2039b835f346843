// The two calibrations that are done over the camera's picture: where the driver assistance looks, and the front
// camera's crop. Each asks for the picture and goes on when the controller reports it.
#include "platform/board/system.h"
#include "platform/os/file.h"
#include "ui/screens/settings/list_setting.h"

namespace {

constexpr auto kNoRearCameraTime = 3s;
constexpr auto kRegionReportTime = 1s;
constexpr auto kRestartDelay = 1s;

constexpr int kCropEntryPresses = 3;
constexpr auto kCropEntryTime = 10s;

constexpr FishEyeMoveControl kWarningView{.view = kFishEyeAdasView, .mode = FISHEYE_MODE_ADAS};

void MoveWarningRegion(FishEyeDirection direction) {
    constexpr int kDegrees = 2;
    constexpr int kZoomTenths = 10;
    FishEyeMoveControl move = kWarningView;
    move.direction = direction;
    (direction == FISHEYE_TILT_DOWN || direction == FISHEYE_TILT_UP ? move.tilt : move.pan) = kDegrees;
    move.reserved1[0] = kZoomTenths;
    GuiSendUiRecord(GUI_MSG_ID_UI_FISHEYE_VIEW_CONTROL, move);
}

}  // namespace

bool CListSetting::OnCalibrationAnswer(int id) {
    switch (id) {
    case SETTING_WARNING_VALUE_ID_BONNET_UP: MoveWarningRegion(FISHEYE_TILT_DOWN); break;
    case SETTING_WARNING_VALUE_ID_BONNET_DOWN: MoveWarningRegion(FISHEYE_TILT_UP); break;
    case SETTING_WARNING_VALUE_ID_CENTER_LEFT: MoveWarningRegion(FISHEYE_PAN_BACK); break;
    case SETTING_WARNING_VALUE_ID_CENTER_RIGHT: MoveWarningRegion(FISHEYE_PAN_FORWARD); break;
    case SETTING_WARNING_VALUE_ID_SAVE: SaveWarningRegion(); break;
    case SETTING_WARNING_VALUE_ID_CANCEL:
        if (m_warningLiveOn == WARNING_STEP_CENTRE)
            ShowWarningStep(WARNING_STEP_BONNET);
        else
            WarningCalibrationOnOff(WARNING_STEP_OFF);
        break;

    case SETTING_WARNING_VALUE_ID_CAR_TYPE: ShowWarningStep(WARNING_STEP_CAR_TYPE); break;
    case SETTING_WARNING_VALUE_ID_CARSEL_CANCLE: ShowWarningStep(WARNING_STEP_REAR); break;
    case SETTING_WARNING_VALUE_ID_CAR_SEL: SaveCarType(false); break;
    case SETTING_WARNING_VALUE_ID_SUV_SEL: SaveCarType(true); break;

    case SETTING_WARNING_VALUE_ID_360_CAL: CountCropEntry(); break;
    case SETTING_WARNING_VALUE_ID_360_CAL_UP: m_crop.MoveTop(1); break;
    case SETTING_WARNING_VALUE_ID_360_CAL_DOWN: m_crop.MoveTop(-1); break;
    case SETTING_WARNING_VALUE_ID_360_CAL_LEFT: m_crop.MoveLeft(-1); break;
    case SETTING_WARNING_VALUE_ID_360_CAL_RIGHT: m_crop.MoveLeft(1); break;
    case SETTING_WARNING_VALUE_ID_360_CAL_SAVE: KeepCropAndRestart(); break;
    default: return false;
    }
    return true;
}

// The list comes back when the controller reports that the picture has stopped.
void CListSetting::WarningCalibrationOnOff(WarningStep step) {
    if (step == WARNING_STEP_REAR && GuiGetDashHubInfo().rearNum == 0) {
        StartTimer(GUI_TIMER_ID_NO_REAR_CAMERA_POPUP, kNoRearCameraTime);
        return Show(PopupNoRearCamera(), kWarningCalibration);
    }

    if (step == WARNING_STEP_OFF) {
        AppDebug(kLogDebug, "WarningCalibrationOnOff OFF : m_warningLiveOn(%d)\n", m_warningLiveOn);
        GuiSendUiMessage(m_warningLiveOn == WARNING_STEP_BONNET ? GUI_MSG_ID_UI_FRONT_LIVE_OFF
                                                                : GUI_MSG_ID_UI_REAR_LIVE_OFF);
    } else {
        m_warningLiveOn = step;
        AppDebug(kLogInfo, "WarningCalibrationOnOff ON : channel(%d) Horizon:0, Bonnet:0, Center:0 \n", step);
        GuiSendUiMessage(step == WARNING_STEP_REAR ? GUI_MSG_ID_UI_REAR_LIVE_ON : GUI_MSG_ID_UI_FRONT_LIVE_ON);
    }
    Show(PopupPleaseWait(), kWarningCalibration);
}

void CListSetting::OnLiveStarted() {
    if (m_uiStatus == kWarningCalibration && m_warningLiveOn != WARNING_STEP_OFF) {
        ShowWarningStep(m_warningLiveOn);
    } else if (m_uiStatus == kCropCalibration) {
        GuiSendUiRecord(GUI_MSG_ID_UI_360_MODE_CHANGE, {.mode = FISHEYE_MODE_PAN_TILT});
        m_crop.Read(AppDebug);
        Show(FisheyeCalUi(), kCropCalibration);
    }
}

void CListSetting::ShowWarningStep(WarningStep step) {
    m_warningLiveOn = step;
    if (step == WARNING_STEP_BONNET)
        GuiSendUiRecord(GUI_MSG_ID_UI_360_MODE_CHANGE, kWarningView);
    Show(step == WARNING_STEP_CAR_TYPE ? PopupCarTypeSelect() : WarningLiveUi(step), kWarningCalibration);
}

// The recorder reports the region, which comes back as GUI_MSG_ID_UI_FISHEYE_ADAS_SAVE.
void CListSetting::SaveWarningRegion() {
    AppDebug(kLogInfo, "Event : SETTING_WARNING_VALUE_ID_SAVE(m_warningLiveOn:%d)\n", m_warningLiveOn);
    if (m_warningLiveOn == WARNING_STEP_BONNET)
        return ShowWarningStep(WARNING_STEP_CENTRE);

    FishEyeMoveControl save = kWarningView;
    save.end = true;
    GuiSendUiRecord(GUI_MSG_ID_UI_360_MODE_CHANGE, save);
    GuiPause(kRegionReportTime);
    WarningCalibrationOnOff(WARNING_STEP_OFF);
    m_settingsChanged = true;
}

void CListSetting::SaveCarType(bool suv) {
    m_cache.Set(SETTING_ID_ADAS_CAR_TYPE, suv);
    WriteSetting(SETTING_ID_ADAS_CAR_TYPE);
    WarningCalibrationOnOff(WARNING_STEP_OFF);
}

void CListSetting::CountCropEntry() {
    if (++m_cropEntryCount < kCropEntryPresses)
        return StartTimer(GUI_TIMER_ID_CROP_CALIBRATION_ENTRY, kCropEntryTime);
    m_cropEntryCount = 0;
    KillTimer(GUI_TIMER_ID_CROP_CALIBRATION_ENTRY);
    StartCropCalibration();
}

void CListSetting::StartCropCalibration() {
    m_warningLiveOn = WARNING_STEP_BONNET;
    AppDebug(kLogInfo, "%s ------> Live On Request. m_uiStatus: %d\n", GetName(), m_uiStatus);
    GuiSendUiMessage(GUI_MSG_ID_UI_FRONT_LIVE_ON);
    Show(PopupPleaseWait(), kCropCalibration);
}

// This is the only way out of the page, so it also saves what was chosen on the way to it.
void CListSetting::KeepCropAndRestart() {
    m_crop.Keep();
    SaveNow();
    Show(PopupRestarting(), kCropCalibration);
    GuiPause(kRestartDelay);
    sync_qzn();
    board::Reboot();
}
