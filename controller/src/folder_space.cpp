#include "controller/src/folder_space.h"

#include "controller/src/dispatch.h"
#include "controller/src/record.h"
#include "controller/src/senders.h"
#include "controller/src/sound.h"
#include "controller/src/utilities.h"
#include "platform/settings/preferences.h"
#include "platform/settings/recording.h"

namespace {

constexpr board::Duration kEventSkipTime = 10s;
constexpr board::Duration kVoltageStepPeriod = 30s;

void SkipEventsForAWhile() {
    app.eventSkip = true;
    StartTimer(APP_TIMER_ID_EVENT_SKIP, kEventSkipTime);
}

int FoldersNeededFor(OverwriteStatus kind) {
    if (IsPark())
        return kParkFolders;
    return SD_FULL_DRIVE | (kind == OVERWRITE_STATUS_MANUAL ? SD_FULL_MANUAL : 0) |
           (kind == OVERWRITE_STATUS_GSENSOR ? SD_FULL_EVENT : 0);
}

void TellOfRefusal(OverwriteStatus kind) {
    app.overwriteStatus = kind;
    if (!(app.sdStatusBits & SD_FULL_PARK_EVENT))
        return AppGuiFileDataCommand();
    AppPlaySound(SOUND_RING);
    if (kind == OVERWRITE_STATUS_MOTION)
        AppGuiCommand(IPC_MSG_ID_DASHVIEW_PARK_EVENT_MOTION_POPUP);
    else if (kind == OVERWRITE_STATUS_GSENSOR)
        AppGuiCommand(IPC_MSG_ID_DASHVIEW_PARK_EVENT_GSENSOR_POPUP);
    SkipEventsForAWhile();
}

bool ParksAwake() { return GetParkEventType() < PARK_TYPE_IMPACT_ONLY; }

void EndParkingForFullCard() {
    if (!app.firstEnterSleep) {
        AppDebug(kLogInfo, "app ipc msg : APP_MSG_ID_UI_ENCODING_ALL_FILE_DATA enter sleep.\n");
        return AppRecordStop({STOP_TYPE_SLEEP});
    }
    AppDebug(kLogInfo, "first enter sleep.\n");
    app.parkOffSleep = true;
    if (ParksAwake() && GetAutoParkValue()) {
        SetRecordOffReason(OFF_REASON_PARK_END);
        AppRecordStop({STOP_TYPE_SLEEP});
    }
}

// Whether dashview is to be told: not when parking ends, and not of what the user knew when parking began.
bool OnFullWhileParked(int bits, int previous) {
    LOG_FOLDERS("AppThread", "autoParkValue(%d), parkType(%d)\n", GetAutoParkValue(), GetParkEventType());
    if (bits & kFoldersThatEndParking) {
        EndParkingForFullCard();
        return false;
    }
    if (bits == previous || app.firstEnterSleep) {
        AppDebug(kLogInfo, "app ipc msg : Skip overrite event.(sdStatus : %d(0x%X), prevSdStatus : %d(0x%X))\n", bits,
                 bits, previous, previous);
        if (ParksAwake())
            app.firstEnterSleep = false;
        return false;
    }
    SkipEventsForAWhile();
    return true;
}

void OnFileData() {
    const FileDataRecord& room = dashHubInfo.fileCount = app.fileData;
    AppDebug(kLogInfo, "app ipc msg : APP_MSG_ID_UI_ENCODING_ALL_FILE_DATA(%d)(%d)(%d)(%d)\n", room.drive, room.park,
             room.event, room.manual);
    const int bits = CheckOverwriteSdStatus(room, dashHubInfo.recordMode);
    const int previous = std::exchange(app.sdStatusBits, bits);
    LOG_FOLDERS("AppThread",
                "sdStatus(%d), prevSdStatus(%d), recordMode(%d), eventStatus(%d), recordStatus(%d), "
                "overwriteStatus(%d), AppIsSdStatusChanged(%d)\n",
                bits, previous, dashHubInfo.recordMode, dashHubInfo.eventStatus, dashHubInfo.recordStatus,
                app.overwriteStatus, bits != previous);
    if (!IsTimerStart(APP_TIMER_ID_VOLTAGE))
        StartTimer(APP_TIMER_ID_VOLTAGE, kVoltageStepPeriod);

    if (bits != 0) {
        if (app.overwriteStatus == OVERWRITE_STATUS_ACC_OUT_HELD)
            return;
        AppDebug(kLogInfo, "app ipc msg : APP_MSG_ID_UI_ENCODING_ALL_FILE_DATA sd is full!!\n");
        if (IsPark() && !OnFullWhileParked(bits, previous))
            return;
        if (!IsPark() && (bits & SD_FULL_DRIVE) && IsRecorderActive())
            AppRecordStop({STOP_TYPE_DRIVE});
        app.overwriteStatus = OVERWRITE_STATUS_FULL;
    }
    if (app.firstEnterSleep && IsPark() && ParksAwake()) {
        AppDebug(kLogInfo, "app ipc msg : Set first enter sleep!\n");
        app.firstEnterSleep = false;
    }
    AppGuiCommand(IPC_MSG_ID_DASHVIEW_SYNC);
    AppGuiFileDataCommand();
}

void SayFolderIsFull() {
    AppPlaySounds(SOUND_POPUP, app.sdStatusBits & SD_FULL_DRIVE ? SOUND_SD_FOLDER_FULL : SOUND_SD_EVENT_FOLDER_FULL);
}

}  // namespace

bool SdEventCheck(OverwriteStatus kind) {
    LOG_FOLDERS("SdEventCheck", "recordMode(%d), eOverwriteStatus(%d), sdStatus(%d)\n", dashHubInfo.recordMode, kind,
                app.sdStatusBits);
    const bool refused = app.sdStatusBits & FoldersNeededFor(kind);
    if (refused) {
        LOG_FOLDERS("SdEventCheck", "[ERROR][%s] Folder is full. record reqeust is canceled.\n",
                    IsPark() ? "PARK" : "DRIVE");
        TellOfRefusal(kind);
    }
    LOG_FOLDERS("SdEventCheck", "ret(%d)\n", refused);
    return refused;
}

Handlers FolderSpaceHandlers() {
    return {{
        {APP_MSG_ID_UI_ENCODING_ALL_FILE_DATA, OnFileData, kOwnLine},
        {APP_MSG_ID_UI_OVERWRITE_AUDIO_OUT, SayFolderIsFull},
    }};
}
