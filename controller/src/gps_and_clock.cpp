// The GPS receiver's state, and the clock, which it sets once in a run.
#include "controller/src/devices.h"
#include "controller/src/dispatch.h"
#include "controller/src/senders.h"
#include "controller/src/sound.h"
#include "controller/src/status.h"
#include "controller/src/utilities.h"
#include "platform/os/clock.h"

namespace {

void SetGpsStatus(GpsStatus status, IpcId toGui) {
    dashHubInfo.gpsStatus = status;
    AppGpsPositionUpdate();
    drv.led->SetGpsStatus(status);
    AppGuiCommand(toGui);
}

void OnPowerOff() { SetGpsStatus(GPS_STATUS_NONE, IPC_MSG_ID_DASHVIEW_GPS_DISCONNECT); }

void OnDisconnect() {
    app.gpsReceiveAnnounced = false;
    if (!IsPark())
        AppPlaySound(SOUND_GPS_DISCONNECT);
    OnPowerOff();
}

void OnFix() {
    if (IsRecorderActive() && dashCaptureInfo.recordStatus > RECORD_STATUS_STOPPED)
        app.gpsReceiveAnnounced = true;
    SetGpsStatus(GPS_STATUS_RECEIVING, IPC_MSG_ID_DASHVIEW_GPS_RECEIVE_OK);
}

void OnColdStart() {
    app.gpsReceiveAnnounced = false;
    drv.gps->SetColdStart();
}

// The camera's clocks keep local time, and take it for UTC.
std::tm FieldsOf(std::time_t seconds) {
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

std::string Text(const std::tm& time) { return DateTimeText(time, "-"); }

void SetClockFromGps(std::tm utc) {
    AppDebug(kLogInfo, "GPS Time. Old:%s -> New:%s\n", Text(board::LocalTime()).c_str(), Text(utc).c_str());
    const long long now = board::WallSeconds(), seconds = static_cast<long long>(timegm(&utc)) + GetTimeZoneValue();
    AppDebug(kLogInfo, "GPS Time Sync. curr:%lld, gps:%lld, diff:%f\n", now, seconds,
             static_cast<double>(now - seconds));

    const std::tm local = FieldsOf(static_cast<std::time_t>(seconds));
    if (!IsPlausibleTime(local))
        return LogImplausibleTime("GPS Time Sync", local);
    AppSetClock(local);
    AppDebug(kLogInfo, "GPS Time Update. GMT:%s -> LocalTime:%s\n", Text(utc).c_str(), Text(local).c_str());
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_GPS_TIME_SYNC);
    drv.battery->SetLowVoltageLimit();
}

void OnGpsTime(const SystemMessage& message) {
    const auto rmc = message.As<GpsRmcInfo>();
    if (!rmc)
        return AppDebug(kLogError, "app Ui msg : APP_MSG_ID_UI_GPS_TIME_SYNC - data is invalid.\n");

    const std::string rule(60, '=');
    const int wanted = GetSettingValue(SETTING_ID_GPS_TIME_SYNC);
    AppDebug(kLogInfo, "%s\n", rule.c_str());
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_GPS_TIME_SYNC(%d, %d)\n", wanted, app.gpsTimeSynced);
    AppDebug(kLogInfo, "RMC %02d/%02d/%02d-%02d:%02d:%02d\n", rmc->year, rmc->month, rmc->day, rmc->hour, rmc->minute,
             rmc->second);
    AppGpsPositionUpdate();
    if (std::exchange(app.gpsTimeSynced, true))
        AppDebug(kLogInfo, "Already GPS time is synched.\n");
    else if (!wanted)
        AppDebug(kLogInfo, "GPS Time Sync is cancel because option is disable.(%d)\n", wanted);
    else
        SetClockFromGps(drv.gps->ConvertRMCTime2TM(*rmc));
    AppDebug(kLogInfo, "%s\n", rule.c_str());
}

// dashview has set the system clock.
void OnTimeChange() {
    drv.rtc->SetSystemRtcTime(FieldsOf(board::WallSeconds()), true);
    drv.rtc->ClearRTCReset();
    AppDebug(kLogInfo, "APP_MSG_ID_UI_TIME_CHANGE GPS Time Sync Retry. System Time is changed\n");
    AppRetryGpsTime();
}

}  // namespace

Handlers GpsHandlers() {
    return {
        {
            {APP_MSG_ID_UI_GPS_CONNECT, [] { SetGpsStatus(GPS_STATUS_CONNECTED, IPC_MSG_ID_DASHVIEW_GPS_CONNECT); }},
            {APP_MSG_ID_UI_GPS_DISCONNECT, OnDisconnect},
            {APP_MSG_ID_UI_GPS_POWEROFF, OnPowerOff},
            {APP_MSG_ID_UI_GPS_RECEIVE_OK, OnFix},
            {APP_MSG_ID_UI_GPS_COLD_START, OnColdStart},
            {APP_MSG_ID_UI_GPS_TIME_SYNC, OnGpsTime, kOwnLine},
            {APP_MSG_ID_UI_TIME_CHANGE, OnTimeChange},
        },
        {{APP_TIMER_ID_GPS_SENSE, kRepeating,
          [] { AppGuiGpsSenseCommand(IPC_MSG_ID_DASHVIEW_GPS_SENSE_UPDATE, drv.gps->GetGpsSense()); }}},
    };
}
