#include "ui/screens/live/status_bar.h"

#include <utility>

#include "common/text.h"
#include "platform/board/clock.h"
#include "ui/screens/glyphs.h"

namespace {

constexpr GuiRect Slot(int x, int width = 32) { return {x, 0, width, kStatusBarRect.height}; }
constexpr GuiRect kRecordSlot = Slot(0, 65);
constexpr GuiRect kDriveFullSlot = Slot(112), kEventFullSlot = Slot(144), kManualFullSlot = Slot(176);
constexpr GuiRect kGpsSlot = Slot(224), kMicSlot = Slot(256), kChannelSlot = Slot(288);

constexpr GuiPoint kInfoTextAt{8, kInfoLineRect.y};
constexpr GuiPoint kVerdictAt{10, 50};
constexpr GuiPoint kWarningAt{0, kStatusBarRect.height};

void GuiComDrawStatusIcon(const GuiRect& slot, int image, bool update) {
    GuiDrawFillRect(slot, GUI_COLOR_BLACK);
    if (image != IMG_NONE)
        GuiDrawImage({slot.x, slot.y}, image);
    if (update)
        GuiUpdateRect(slot);
}

int ImageOf(RecordIcon icon) {
    switch (icon) {
    case RecordIcon::Drive:
    case RecordIcon::Snapshot: break;
    case RecordIcon::DriveImpact: return IMG_STATE_DRIVE_IMPACT;
    case RecordIcon::Park: return IMG_STATE_PARK;
    case RecordIcon::ParkImpact: return IMG_STATE_PARK_IMPACT;
    case RecordIcon::Motion: return IMG_STATE_PARK_MOTION;
    case RecordIcon::Manual: return IMG_STATE_MANUAL;
    case RecordIcon::Stopped: return IMG_STATE_STOPPED;
    case RecordIcon::FolderFull: return IMG_STATE_FOLDER_FULL;
    case RecordIcon::RearCollision: return IMG_STATE_REAR_COLLISION;
    }
    return IMG_STATE_DRIVE;
}

int ImageOf(GpsStatus gps) {
    switch (gps) {
    case GPS_STATUS_CONNECTED: return IMG_STATUS_GPS_SEARCHING;
    case GPS_STATUS_RECEIVING: return IMG_STATUS_GPS_FIX;
    default: return IMG_NONE;
    }
}

int ImageOf(GsensorCalibration verdict) {
    switch (verdict) {
    case GSENSOR_CALIBRATION_OK: return IMG_GSENSOR_CALIBRATED;
    case GSENSOR_CALIBRATION_FAILED: return IMG_GSENSOR_CALIBRATION_FAILED;
    case GSENSOR_CALIBRATION_READ_ERROR: return IMG_GSENSOR_ERROR;
    default: return IMG_NONE;
    }
}

int WarningImage(GuiMsgId warning) {
    switch (warning) {
    case GUI_MSG_ID_UI_EVENT_LDWS_LEFT: return IMG_WARNING_LANE_LEFT;
    case GUI_MSG_ID_UI_EVENT_LDWS_RIGHT: return IMG_WARNING_LANE_RIGHT;
    case GUI_MSG_ID_UI_EVENT_FCWS: return IMG_WARNING_FRONT_COLLISION;
    case GUI_MSG_ID_UI_EVENT_STOP_GO: return IMG_WARNING_VEHICLE_START;
    case GUI_MSG_ID_UI_EVENT_RCWS: return IMG_WARNING_REAR_COLLISION;
    case GUI_MSG_ID_UI_EVENT_SPEED_LIMIT: return IMG_WARNING_SLOW_ZONE;
    case GUI_MSG_ID_UI_EVENT_SPEED_OVER: return IMG_WARNING_OVERSPEED;
    case GUI_MSG_ID_UI_EVENT_SIGNAL: return IMG_WARNING_GREEN_LIGHT;
    default: return IMG_NONE;
    }
}

// Whatever the message held.
int WholeSpeed(float speed) {
    constexpr float kImpossible = 10000;
    return speed > 0 && speed < kImpossible ? static_cast<int>(speed) : 0;
}

}  // namespace

void GuiComDrawStatusBar(const StatusBar& status, bool update) {
    GuiDrawFillRect(kStatusBarRect, GUI_COLOR_BLACK);
    GuiComDrawRecordIcon(status.record, false);
    GuiComDrawStatusIcon(kDriveFullSlot, status.driveFull ? IMG_FULL_DRIVE : IMG_FULL_NONE, false);
    GuiComDrawStatusIcon(kEventFullSlot, status.eventFull ? IMG_FULL_EVENT : IMG_FULL_NONE, false);
    GuiComDrawStatusIcon(kManualFullSlot, status.manualFull ? IMG_FULL_MANUAL : IMG_FULL_NONE, false);
    GuiComDrawGpsIcon(status.gps, false);
    GuiComDrawStatusIcon(kMicSlot, status.voiceRecord ? IMG_STATUS_MIC_ON : IMG_STATUS_MIC_OFF, false);
    GuiComDrawStatusIcon(kChannelSlot, status.rearConnect ? IMG_STATUS_FRONT_AND_REAR : IMG_STATUS_FRONT_ONLY, false);
    if (update)
        GuiUpdateRect(kStatusBarRect);
}

void GuiComDrawRecordIcon(RecordIcon icon, bool update) { GuiComDrawStatusIcon(kRecordSlot, ImageOf(icon), update); }

void GuiComDrawGpsIcon(GpsStatus gps, bool update) { GuiComDrawStatusIcon(kGpsSlot, ImageOf(gps), update); }

// The system's clock keeps local time, so it is read without a zone.
std::string InfoLineText(const DashHubInfo& hub, std::time_t now) {
    std::tm time{};
    gmtime_r(&now, &time);
    const std::string readings = Format(" %d %d", hub.temperature, WholeSpeed(hub.gpsSpeed));
    const std::string dateTime = Format("%04d/%02d/%02d %02d:%02d:%02d", time.tm_year + kTmBaseYear, time.tm_mon + 1,
                                        time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
    if (hub.bootCountOn)
        return Format("%03d:%03d:%03d %02d", hub.reserved4[0], hub.reserved4[1], hub.wakeupCount, time.tm_sec) +
               readings;
    if (hub.tempOn)
        return dateTime + readings;
    if (hub.gsensorCalibration > GSENSOR_CALIBRATION_NONE)
        return Format("x:%1.2f  y:%1.2f  z:%1.2f  /%d/", hub.gsensorX, hub.gsensorY, hub.gsensorZ, hub.chipId);
    return dateTime;
}

void GuiComDrawInfoLine(const DashHubInfo& hub, int pipType, bool update) {
    GuiDrawFillRect(kInfoLineRect, GUI_COLOR_BLACK);
    DrawGlyphs(kInfoTextAt, InfoLineText(hub, board::WallSeconds()), kInfoLineGlyphs);

    const int verdict = ImageOf(hub.gsensorCalibration);
    if (verdict != IMG_NONE)
        GuiDrawImage(kVerdictAt, verdict);
    if (hub.adasTest > 0) {
        constexpr GuiRect kGridBand{0, 90, kPanelWidth, 100};
        static int lastPipType = PIP_TYPE_FRONT;
        if (std::exchange(lastPipType, pipType) != pipType)
            GuiDirectDrawClear(kGridBand);
        GuiComDrawAimingGrid(pipType > PIP_TYPE_FRONT);
    }
    if (update)
        GuiUpdateRect(verdict != IMG_NONE || hub.adasTest > 0 ? kScreenRect : kInfoLineRect);
}

void GuiComDrawPreviewArea(bool on, bool update) {
    GuiDrawFillRect(kScreenRect, on ? kTransparent : ResourceGetColor(GUI_COLOR_BLACK));
    if (update)
        GuiUpdateScreen();
}

void GuiComDrawAimingGrid(bool rear) {
    constexpr int kTop = 30, kThickness = 2;
    constexpr int kHorizon = 119, kCentre = 160;
    constexpr int kRearLimits[] = {91, 148}, kFrontLimits[] = {97, 141}, kSideLimits[] = {135, 185};
    const auto across = [=](int y, GuiColorId color) { GuiDrawFillRect({0, y, kPanelWidth, kThickness}, color); };
    const auto down = [=](int x, GuiColorId color) {
        GuiDrawFillRect({x, kTop, kThickness, kPanelHeight - kTop}, color);
    };

    across(kHorizon, GUI_COLOR_RED);
    for (const int y : rear ? kRearLimits : kFrontLimits)
        across(y, GUI_COLOR_YELLOW);
    down(kCentre, GUI_COLOR_RED);
    for (const int x : kSideLimits)
        down(x, GUI_COLOR_YELLOW);
}

bool GuiComDrawAdasWarning(GuiMsgId warning) {
    const int image = WarningImage(warning);
    if (image != IMG_NONE)
        GuiDrawImage(kWarningAt, image);
    return image != IMG_NONE;
}

void GuiComDrawStopOverwriteWarning(bool driveFolderFull) {
    GuiDrawImage({}, driveFolderFull ? IMG_NOTICE_DRIVE_FOLDER_FULL : IMG_NOTICE_EVENT_FOLDER_FULL);
}
