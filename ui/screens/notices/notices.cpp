#include "ui/screens/notices/notices.h"

#include "common/text.h"
#include "ui/screens/popups/popups.h"

namespace {

struct PlainNotice {
    Notification type;
    const PopupKind& popup;
};

constexpr PlainNotice kPlainNotices[] = {
    {GUI_NOTIFICATION_POWER_OFF, PopupPowerOff},
    {GUI_NOTIFICATION_RESET, PopupRestarting},
    {GUI_NOTIFICATION_RESET_REAR_IN, PopupRestarting},
    {GUI_NOTIFICATION_RESET_REAR_OUT, PopupRestarting},
    {GUI_NOTIFICATION_HIGH_TEMPERATURE, PopupTooHot},
    {GUI_NOTIFICATION_FRONT_SENSOR_ERROR, PopupFrontCameraError},
    {GUI_NOTIFICATION_UPGRADE_COMPLETE, PopupUpgradeComplete},
    {GUI_NOTIFICATION_UPGRADE_MODE_COMPLETE, PopupUpgradeComplete},

    {GUI_NOTIFICATION_NO_SD, PopupNoSd},
    {GUI_NOTIFICATION_SD_NOT_SUPPORTED, PopupNotSupportSd},
    {GUI_NOTIFICATION_SD_ERROR, PopupSdError},
    {GUI_NOTIFICATION_SD_MOUNT_ERROR, PopupSdError},
    {GUI_NOTIFICATION_SD_REVERSED, PopupSdError},
    {GUI_NOTIFICATION_SD_NEED_FORMAT, PopupSdError},
    {GUI_NOTIFICATION_SD_INSERTED, PopupSdInserted},
    {GUI_NOTIFICATION_SD_REMOVED, PopupSdRemoved},
    {GUI_NOTIFICATION_SD_FORMATTING, PopupSdFormatting},
    {GUI_NOTIFICATION_FORMAT_SUCCESS, PopupFormatSuccess},
    {GUI_NOTIFICATION_FORMAT_FAIL, PopupFormatFail},
    {GUI_NOTIFICATION_DRIVE_FOLDER_FULL, PopupDriveFolderFull},
    {GUI_NOTIFICATION_EVENT_FOLDER_FULL, PopupEventFolderFull},

    {GUI_NOTIFICATION_RECORD_START_WAIT, PopupRecordStartWait},
    {GUI_NOTIFICATION_RECORD_STOP_WAIT, PopupRecordStopWait},
    {GUI_NOTIFICATION_DRIVE_START, PopupDriveStarting},
    {GUI_NOTIFICATION_PARK_START, PopupParkStarting},
    {GUI_NOTIFICATION_POWER_DOWN, PopupRecordingEnds},
    {GUI_NOTIFICATION_PARK_OFF, PopupRecordingEnds},
    {GUI_NOTIFICATION_PARK_OFF_NO_SD, PopupPowerDown},
};

// Shown only in the recorder's test mode; otherwise the camera restarts.
GuiWindow EncoderErrorUi(const std::string& text) {
    constexpr int kBandHeight = 50;
    constexpr GuiRect kBand{0, (kPanelHeight - kBandHeight) / 2, kPanelWidth, kBandHeight};
    const auto draw = [=] {
        GuiTextStyle style{.size = kFontLarge, .color = GUI_COLOR_BLACK};
        if (GuiGetStringWidth(text, style) > kBand.width)
            style.size = kFontNormal;
        GuiDirectDrawClear(kScreenRect);
        GuiDrawFillRect(kBand, GUI_COLOR_RED);
        GuiDrawStringAlign(kBand, text, style);
    };
    return MakeWindow("Encoder Error", kScreenRect, {Drawing(kScreenRect, draw)});
}

GuiWindow BlankUi() {
    return MakeWindow("Blank", kScreenRect, {GUI_RECT_COMPONENT{.area = kScreenRect, .color = GUI_COLOR_BLACK}});
}

}  // namespace

GuiWindow MakeNotice(Notification type, int param) {
    if (const auto* plain = std::ranges::find(kPlainNotices, type, &PlainNotice::type);
        plain != std::end(kPlainNotices))
        return plain->popup();

    switch (type) {
    case GUI_NOTIFICATION_SD_FORMAT_CONFIRM: return PopupSdFormatConfirm();
    case GUI_NOTIFICATION_SD_SELECT: return PopupSdSelect();
    case GUI_NOTIFICATION_UPGRADE: return PopupFirmwareUpgrade(PictureFolder::Resources);
    case GUI_NOTIFICATION_UPGRADE_MODE: return PopupFirmwareUpgrade(PictureFolder::Upgrade);
    case GUI_NOTIFICATION_OPTION_SENSOR_CHECK: return PopupOptionCheck(param);
    case GUI_NOTIFICATION_BLANK: return BlankUi();
    case GUI_NOTIFICATION_ENCODER_START_ERROR: return EncoderErrorUi(Format("Encoder Start Error. Code:%d", param));
    case GUI_NOTIFICATION_ENCODER_STOP_ERROR: return EncoderErrorUi("Encoder Stop Error");
    case GUI_NOTIFICATION_ENCODER_SIGNAL_ERROR: return EncoderErrorUi(Format("Encoder Signal Error. Code:%d", param));
    case GUI_NOTIFICATION_ENCODER_CALLBACK_ERROR:
        return EncoderErrorUi(Format("Encoder Callback Error. Code:%d", param));
    case GUI_NOTIFICATION_ENCODER_DEAD: return EncoderErrorUi("Encoder Dead");
    case GUI_NOTIFICATION_ENCODER_ERROR_REPORT: return EncoderErrorUi(Format("Encoder Error Report. Code:%d", param));
    default: return nullptr;
    }
}
