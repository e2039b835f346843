#include "ui/samples.h"

#include "platform/os/file.h"
#include "ui/core/context.h"
#include "ui/core/screenshot.h"
#include "ui/screens/live/status_bar.h"
#include "ui/screens/popups/popups.h"
#include "ui/screens/service/calibration.h"
#include "ui/screens/service/integrity_windows.h"

namespace {

using Sample = std::function<void()>;

// `make` gives a window.
Sample Window(auto make) {
    return [make] { make()->DrawAll(false); };
}

Sample Warning(GuiMsgId warning) {
    return [warning] { GuiComDrawAdasWarning(warning); };
}

Sample Calibration(bool touched) {
    return [touched] {
        GuiComDrawCalibrationBack();
        GuiComDrawCalibrationCross(kCalibrationOrder[0].onScreen, touched);
    };
}

GuiWindow ParkReport() { return PopupParkEventInfo(1234, 4567, "2015/05/01 16:30:20", "2015/05/01 20:50:20"); }
GuiWindow IntegrityResult() { return KSIntegrityResultUi(KS_CHECK_DELETE, 1000, 1000); }

// Whoever compares the screenshots of two versions goes by their places in this list: keep them.
std::vector<Sample> Gallery() {
    return {
        Window(PopupNoSd),
        Window(PopupSdError),
        Window(PopupSdError),
        Window(PopupNotSupportSd),
        Window(PopupSdError),
        Window([] { return PopupSdFormatConfirm(); }),
        Window(PopupSdFormatting),
        Window(PopupSdSelect),
        Window(PopupDeleteConfirm),
        Window(PopupFormatSuccess),
        Window(PopupFormatFail),
        Window(PopupSdWorn),
        Window(PopupSdNeedsFormat),
        Window(PopupSdFull),
        Window(PopupSdLocked),
        Window(PopupSdTooSmall),
        Window(PopupSystemInitConfirm),
        Window(PopupSystemInit),
        Window(PopupSystemInitFormatConfirm),
        Window(PopupMemoryAssignConfirm),
        Window(PopupMemoryAssigned),
        Window(PopupBitrateFormatConfirm),
        Window(PopupRestarting),
        Window(PopupPowerOff),
        Window(PopupRecordingEnds),
        Window(PopupTooHot),
        Window([] { return PopupFirmwareUpgrade(); }),
        Window(PopupUpgradeComplete),
        Window([] { return PopupPowerOn(); }),
        Window(PopupRecordStopWait),
        Window(PopupRecordStartWait),
        Window(PopupPleaseWait),
        Window([] { return KSIntegrityWaitingUi(KS_CHECK_DELETE); }),
        Window(IntegrityResult),
        Window(ParkReport),
        Window(PopupSdInserted),
        Window(PopupSdRemoved),
        Window(PopupSdTooSlow),
        Window(PopupDriveFolderFull),
        Window(PopupEventFolderFull),
        Window(PopupPowerDown),
        Window(PopupDriveStarting),
        Window(PopupParkStarting),
        Window([] { return PopupOptionCheck(0); }),
        Calibration(false),
        Calibration(true),
        Window(PopupCarTypeSelect),
        Window(PopupParkMotion),
        Window(PopupParkImpact),
        Window(PopupImpact),
        Window(PopupEventRecording),
        Warning(GUI_MSG_ID_UI_EVENT_LDWS_LEFT),
        Warning(GUI_MSG_ID_UI_EVENT_LDWS_RIGHT),
        Warning(GUI_MSG_ID_UI_EVENT_FCWS),
        Warning(GUI_MSG_ID_UI_EVENT_STOP_GO),
        Warning(GUI_MSG_ID_UI_EVENT_RCWS),
        Warning(GUI_MSG_ID_UI_EVENT_SPEED_LIMIT),
        Warning(GUI_MSG_ID_UI_EVENT_SPEED_OVER),
        Warning(GUI_MSG_ID_UI_EVENT_SIGNAL),
        Window(PopupFrontCameraError),
        Window(PopupRearCameraError),
        Window(PopupNoRearCamera),
        Window(PopupSdFormatNotice),
        Window(PopupParkAlarmA),
        Window(PopupParkAlarmB),
    };
}

void PopupGallery(bool capture) {
    Print("Popup Display Start\n");
    if (capture) {
        MakeFolder(kScreenShotDir);
        GuiPause(1s);
    }
    for (const Sample& draw : Gallery()) {
        GuiDirectDrawClear(kScreenRect);
        draw();
        GuiUpdateScreen();
        if (GuiPause(1s) && capture)
            ScreenShot();
        if (!GuiPause(1s))
            break;
    }
    Print("Popup Display End\n");
}

}  // namespace

void ShowSamples(GuiStartMode mode) {
    switch (mode) {
    case GUI_START_MODE_EVENT: return ParkReport()->Show();
    case GUI_START_MODE_KS: return IntegrityResult()->Show();
    case GUI_START_MODE_POPUP: return PopupGallery(false);
    case GUI_START_MODE_CAPTURE: return PopupGallery(true);
    default: return;
    }
}
