// The popups of all screens. Each is called like a function and gives a window that has not been drawn yet.
#pragma once

#include <string>

#include "ui/screens/layout.h"
#include "ui/screens/popups/popup_base.h"

constexpr PopupKind AnyKeyPopup(int message, int answer, PopupKeys keys = kEveryKey) {
    return {message, PopupType::AnyKey, 0, 0, answer, keys};
}

// `backId` is what CH answers.
constexpr PopupKind QuestionPopup(int message, int yesId, int noId, int backId = 0, PopupKeys keys = kQuestionKeys) {
    return {message, PopupType::Question, yesId, noId, backId, keys};
}

// Recording and power

inline constexpr PopupKind PopupRecordStartWait{IMG_NOTICE_RECORD_STARTING};
inline constexpr PopupKind PopupRecordStopWait{IMG_NOTICE_RECORD_STOPPING};
inline constexpr PopupKind PopupPleaseWait{IMG_NOTICE_PLEASE_WAIT};
inline constexpr PopupKind PopupDriveStarting{IMG_NOTICE_DRIVE_STARTING};
inline constexpr PopupKind PopupParkStarting{IMG_NOTICE_PARK_STARTING};
inline constexpr PopupKind PopupRecordingEnds{IMG_NOTICE_RECORDING_ENDS};
inline constexpr PopupKind PopupPowerOff{IMG_NOTICE_POWER_OFF};
inline constexpr PopupKind PopupPowerDown{IMG_NOTICE_POWER_DOWN};
inline constexpr PopupKind PopupRestarting{IMG_NOTICE_RESTARTING};
inline constexpr PopupKind PopupTooHot{IMG_NOTICE_TOO_HOT};
inline constexpr PopupKind PopupUpgradeComplete{IMG_NOTICE_UPGRADE_DONE};

// The cameras

inline constexpr PopupKind PopupFrontCameraError{IMG_NOTICE_FRONT_CAMERA_ERROR};
inline constexpr PopupKind PopupRearCameraError{IMG_NOTICE_REAR_CAMERA_ERROR};
inline constexpr PopupKind PopupNoRearCamera = AnyKeyPopup(IMG_NOTICE_NO_REAR_CAMERA, LIST_SETTING_ITEM_ID_BACK);

// The card

inline constexpr PopupKind PopupNoSd = AnyKeyPopup(IMG_NOTICE_NO_CARD, LIVE_VIEW_START);
inline constexpr PopupKind PopupNotSupportSd = AnyKeyPopup(IMG_NOTICE_CARD_NOT_SUPPORTED, LIVE_VIEW_START);
inline constexpr PopupKind PopupSdError{IMG_NOTICE_CARD_ERROR};
inline constexpr PopupKind PopupSdInserted{IMG_NOTICE_CARD_INSERTED};
inline constexpr PopupKind PopupSdRemoved{IMG_NOTICE_CARD_REMOVED};
inline constexpr PopupKind PopupSdFormatNotice{IMG_QUESTION_FORMAT};
inline constexpr PopupKind PopupSdFormatting{IMG_NOTICE_FORMATTING};
inline constexpr PopupKind PopupFormatSuccess{IMG_NOTICE_FORMAT_DONE};
inline constexpr PopupKind PopupFormatFail = AnyKeyPopup(IMG_NOTICE_FORMAT_FAILED, SD_FORMAT_POPUP_VIEW);
inline constexpr PopupKind PopupDriveFolderFull{IMG_NOTICE_DRIVE_FOLDER_FULL};
inline constexpr PopupKind PopupEventFolderFull{IMG_NOTICE_EVENT_FOLDER_FULL};

// No screen shows these yet.
inline constexpr PopupKind PopupSdWorn{IMG_NOTICE_CARD_WORN};
inline constexpr PopupKind PopupSdNeedsFormat{IMG_NOTICE_CARD_NEEDS_FORMAT};
inline constexpr PopupKind PopupSdFull{IMG_NOTICE_CARD_FULL};
inline constexpr PopupKind PopupSdLocked = AnyKeyPopup(IMG_NOTICE_CARD_LOCKED, LIVE_VIEW_START);
inline constexpr PopupKind PopupSdTooSmall = AnyKeyPopup(IMG_NOTICE_CARD_TOO_SMALL, LIVE_VIEW_START, {KEY_VALUE_EVT});
inline constexpr PopupKind PopupSdTooSlow = AnyKeyPopup(IMG_NOTICE_CARD_TOO_SLOW, LIVE_VIEW_START, {KEY_VALUE_EVT});

// FORMAT_POPUP_ID_YES or _NO; the cancel keys answer no.
inline GuiWindow PopupSdFormatConfirm(int32_t cancelKeys = KEY_VALUE_NONE) {
    return PopupBase(QuestionPopup(IMG_QUESTION_FORMAT, FORMAT_POPUP_ID_YES, FORMAT_POPUP_ID_NO, FORMAT_POPUP_ID_NO,
                                   {cancelKeys, kPopupMoveKeys, KEY_VALUE_REC}));
}

// This board has one card slot, so there is nothing to choose from: any key answers SD_SELECT_POPUP_ID_CANCEL.
inline GuiWindow PopupSdSelect() { return DummyUi(SD_SELECT_POPUP_ID_CANCEL); }

// Events, over the live picture

inline constexpr GuiRect kBetweenBars{0, 32, kPanelWidth, 188};
inline constexpr GuiRect kEventPopupRect{50, 42, 220, 160};

inline constexpr PopupKind PopupParkMotion{.message = IMG_EVENT_PARK_MOTION, .rect = kBetweenBars};
inline constexpr PopupKind PopupParkImpact{.message = IMG_EVENT_PARK_IMPACT, .rect = kBetweenBars};
inline constexpr PopupKind PopupImpact{.message = IMG_EVENT_IMPACT, .rect = kEventPopupRect};
inline constexpr PopupKind PopupEventRecording{.message = IMG_EVENT_RECORDING, .rect = kEventPopupRect};
inline constexpr PopupKind PopupParkAlarmA{IMG_NOTICE_PARK_ALARM_LIT};
inline constexpr PopupKind PopupParkAlarmB{IMG_NOTICE_PARK_ALARM_DARK};

// The report on the last park period. Any key answers PARK_EVENT_INFO_ID_RETURN.
GuiWindow PopupParkEventInfo(int impacts, int motions, std::string start, std::string end);

// Settings and playback

inline constexpr PopupKind PopupDeleteConfirm =
    QuestionPopup(IMG_QUESTION_DELETE, DELETE_POPUP_ID_YES, DELETE_POPUP_ID_NO);
inline constexpr PopupKind PopupSystemInitConfirm =
    QuestionPopup(IMG_QUESTION_RESET, SETTING_SYS_INFO_ID_YES, SETTING_SYS_INFO_ID_NO, SETTING_SYS_INFO_ID_NO);
inline constexpr PopupKind PopupSystemInitFormatConfirm = QuestionPopup(
    IMG_QUESTION_CHANGE_NEEDS_FORMAT, SETTING_SYS_INFO_ID_FORMAT_POPUP_YES, SETTING_SYS_INFO_ID_FORMAT_POPUP_NO);
inline constexpr PopupKind PopupSystemInit{IMG_NOTICE_RESETTING};
inline constexpr PopupKind PopupResolutionFormatConfirm =
    QuestionPopup(IMG_QUESTION_FORMAT, SETTING_RECORD_VALUE_ID_VIDEOSET_RESOLUTION_FRONT_FORMAT_POPUP_ID_YES,
                  SETTING_RECORD_VALUE_ID_VIDEOSET_RESOLUTION_FRONT_FORMAT_POPUP_ID_NO);
inline constexpr PopupKind PopupBitrateFormatConfirm =
    QuestionPopup(IMG_QUESTION_CHANGE_NEEDS_FORMAT, SETTING_RECORD_VALUE_ID_BITRATE_FORMAT_POPUP_ID_YES,
                  SETTING_RECORD_VALUE_ID_BITRATE_FORMAT_POPUP_ID_NO);
inline constexpr PopupKind PopupMemoryAssignConfirm = QuestionPopup(
    IMG_QUESTION_MEMORY_ASSIGN, SETTING_MEMORY_ASSIGN_POPUP_ID_YES, SETTING_MEMORY_ASSIGN_POPUP_ID_NO, 0, {});
inline constexpr PopupKind PopupMemoryAssigned{IMG_NOTICE_MEMORY_ASSIGNED};
inline constexpr PopupKind PopupCarTypeSelect{IMG_TITLE_CAR_TYPE,
                                              PopupType::CarType,
                                              SETTING_WARNING_VALUE_ID_CAR_SEL,
                                              SETTING_WARNING_VALUE_ID_SUV_SEL,
                                              SETTING_WARNING_VALUE_ID_CARSEL_CANCLE,
                                              kQuestionKeys};

// With an animation: each redraw of POWER_ON_ID_ANIMATION or UPGRADE_ID_ANIMATION shows its next frame.
// The upgrade folder's pictures are there even while the resources are being rewritten.

enum class PictureFolder { Upgrade, Resources };
GuiWindow PopupPowerOn(PictureFolder folder = PictureFolder::Upgrade);
GuiWindow PopupFirmwareUpgrade(PictureFolder folder = PictureFolder::Resources);

// The factory's check of the radar's input: which of its three levels to apply, or red for a failure.
GuiWindow PopupOptionCheck(int step);
