// The settings that dashview changes or tries out.
#include "controller/src/devices.h"
#include "controller/src/dispatch.h"
#include "controller/src/park_timeout.h"
#include "controller/src/senders.h"
#include "controller/src/settings_apply.h"
#include "controller/src/sound.h"
#include "controller/src/utilities.h"
#include "platform/settings/pip.h"

namespace {

void Store(void (*set)(int), int value) {
    set(value);
    SetSettingUpdate();
}

MessageHandler Stores(AppMsgId id, void (*set)(int)) {
    return {id, [set](int value) { Store(set, value); }};
}

void OnVoiceRecord(int value) {
    const bool on = value > 0;
    Store(SetVoiceRecordValue, on);
    AppSaveSettings();
    AppPlayOneOfPair(on ? SOUND_VOICE_ON : SOUND_VOICE_OFF, on ? SOUND_VOICE_OFF : SOUND_VOICE_ON);
    AppSetMicrophone(on);
    dashCaptureInfo.micVolume = drv.mic->GetVolume();
    dashCaptureInfo.micMute = drv.mic->IsMute();
    AppRecordCommand(IPC_MSG_ID_DASHCAPTURE_ENCODING_AUDIO_ENCODER_SET);
}

void OnSpeakerSwitch(int on) {
    Store(SetVoiceMentValue, on);
    if (on > 0)
        AppSetSpeakerVolume(GetSpeakerVolumeValue());
    else
        drv.speaker->Mute();
}

void AppPipChange(IpcId command) {
    AppCaptureInfoRefresh();
    AppRecordCommand(command);
}

bool CanChangePip() {
    const int cameras = DeviceDrvGetRearCamCount();
    if (IsRecorderActive() && cameras > 0)
        return true;
    AppDebug(kLogError, "[ERROR] Can't change pip.(%d, %d)\n", IsRecorderActive(), cameras);
    return false;
}

void OnPipType(int type) {
    Store(SetPIPTypeValue, type);
    AppSaveSettings();
    AppPipChange(IPC_MSG_ID_DASHCAPTURE_ENCODING_PIP_TYPE_CHANGE);
}

void OnPipPosition(int position) {
    if (!CanChangePip())
        return;
    Store(SetPIPPosValue, position);
    AppPipChange(IPC_MSG_ID_DASHCAPTURE_ENCODING_PIP_POSITION_CHANGE);
}

// The screen saver steps through the cameras, which is no reason to save.
void OnStartScreen(int type) {
    if (!CanChangePip())
        return;
    SetPIPTypeValue(type);
    AppPipChange(IPC_MSG_ID_DASHCAPTURE_ENCODING_PIP_TYPE_CHANGE);
}

void OnViewPointSave() {
    SetFishEyeViewFrontIndex(fishEyeInfo.SelectedView());
    SetFishEyeViewMode(fishEyeInfo);
    SetSettingUpdate();
    AppSaveSettings();
    drv.key->Enable();
}

void OnReload() {
    const auto parkOffTime = GetParkOffTimeValue();
    const int zone = GetTimeZoneValue();
    AppNewSettingApply(Occasion::Reload);
    if (GetTimeZoneValue() != zone) {
        AppDebug(kLogInfo, "APP_MSG_ID_UI_LOADSETTING GPS Time Sync Retry. GMT Time Zone is changed(%d)\n",
                 GetSettingValue(SETTING_ID_TIME_ZONE));
        AppRetryGpsTime();
    }
    AppParkTimeoutSettingChanged(parkOffTime);
}

void OnRestoreDefaults() {
    AppPlaySound(SOUND_INIT_SYSTEM);
    board::Sleep(1s);
    MakeDefaultSetting();
    SettingSave(IsCardReady());
    AppReset();
}

void TryVolume(int percent) {
    drv.speaker->SetVolumeWithoutMute(std::clamp(percent, 0, 100));
    drv.audio->Stop();
    AppPlaySound(SOUND_RING);
}

void OnVolumeStep(int step) {
    AppPlayStopNoWait();
    drv.key->Disable();
    SetSpeakerVolumeSettingValue(step);
    AppDebug(kLogInfo, "app Ui msg : APP_MSG_ID_UI_SPEAKER_VOLUME_SET_TEST(volume:%d/%d)\n", step,
             GetSpeakerVolumeValue());
    AppSetSpeakerVolume(GetSpeakerVolumeValue());
    AppPlaySound(SOUND_KEY_TONE);
    drv.key->Enable();
}

void PreviewVolumeStep(int step) {
    const int before = drv.speaker->GetVolume();
    drv.speaker->SetVolume(GetSpeakerVolumeValueParam(step));
    AppPlaySound(SOUND_RING, kUrgent);
    AppPlayStopWait();
    drv.speaker->SetVolume(before);
}

void TestSpeaker() { drv.audio->Push({.first = SOUND_FACTORY_KOR, .volume = drv.speaker->GetVolume()}); }

}  // namespace

Handlers SettingHandlers() {
    return {{
        {APP_MSG_ID_UI_LOADSETTING, OnReload},
        {APP_MSG_ID_UI_SETTING_INIT, OnRestoreDefaults},
        {APP_MSG_ID_UI_SETTING_RESET, [] { AppReset(RESET_SETTINGS); }},
        {APP_MSG_ID_UI_SETTING_FACTORY_RESET},

        Stores(APP_MSG_ID_UI_VOICE_MENT_CHANGE, SetVoiceMentValue),
        Stores(APP_MSG_ID_UI_EVENT_SOUND_CHANGE, SetEventSoundValue),
        Stores(APP_MSG_ID_UI_EFFECT_SOUND_CHANGE, SetEffectSoundValue),
        Stores(APP_MSG_ID_UI_PLAY_LIST_TYPE_CHANGE, SetPlayListTypeValue),
        {APP_MSG_ID_UI_VOICE_SETTING_CHANGE, OnVoiceRecord},
        {APP_MSG_ID_UI_SPEAKER_SETTING_CHANGE, OnSpeakerSwitch},
        {APP_MSG_ID_UI_PIP_TYPE_CHANGE, OnPipType},
        {APP_MSG_ID_UI_PIP_POSITION_CHANGE, OnPipPosition},
        {APP_MSG_ID_UI_START_SCREEN_CHANGE, OnStartScreen},
        {APP_MSG_ID_UI_FISHEYE_MOVE_POINT_SAVE, OnViewPointSave},
        {APP_MSG_ID_UI_VOLTAGE_DISPLAY_CHANGE},
        {APP_MSG_ID_UI_BAT_CUT_VOLT_UNLIMIT_NOTI, [] { AppPlaySound(SOUND_STOP_GO); }},

        {APP_MSG_ID_UI_SPEAKER_TEST, TestSpeaker},
        {APP_MSG_ID_UI_SPEAKER_VOLUME_TEST, TryVolume},
        {APP_MSG_ID_UI_SPEAKER_VOLUME, AppSetSpeakerVolume},
        {APP_MSG_ID_UI_SPEAKER_VOLUME_SET_TEST, OnVolumeStep, kOwnLine},
        {APP_MSG_ID_UI_SPEAKER_VOLUME_PREVIEW, PreviewVolumeStep},
    }};
}
