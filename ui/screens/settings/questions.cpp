// What has to be confirmed because it erases the card or the settings. After a yes, the controller takes over.
#include "ui/screens/settings/list_setting.h"

namespace {

constexpr int kSecondCard = 2;

bool IsDefault(SettingId id) { return GetSettingValue(id) == GetSettingDefaultValue(id); }

}  // namespace

bool CListSetting::OnQuestionAnswer(int id) {
    switch (id) {
    case LIST_SETTING_ITEM_ID_RESOLUTION_CHANGE: AskToChangeLayout(PopupResolutionFormatConfirm); break;
    case LIST_SETTING_ITEM_ID_BITRATE_CHANGE: AskToChangeLayout(PopupBitrateFormatConfirm); break;
    case SETTING_RECORD_VALUE_ID_VIDEOSET_RESOLUTION_FRONT_FORMAT_POPUP_ID_YES:
    case SETTING_RECORD_VALUE_ID_BITRATE_FORMAT_POPUP_ID_YES:
        m_cache.Set(m_at.List().setting, m_at.itemIndex);
        WriteSetting(m_at.List().setting);
        FormatRequest();
        break;
    case SETTING_RECORD_VALUE_ID_VIDEOSET_RESOLUTION_FRONT_FORMAT_POPUP_ID_NO:
    case SETTING_RECORD_VALUE_ID_BITRATE_FORMAT_POPUP_ID_NO: GotoItem(); break;

    case FORMAT_POPUP_ID_YES: FormatRequest(); break;
    case SETTING_SYS_INFO_ID_YES: SystemInit(); break;
    case SETTING_SYS_INFO_ID_FORMAT_POPUP_YES:
        MakeDefaultSetting();
        SetSettingUpdate();
        m_cardSelector = 0;
        FormatRequest();
        break;
    case FORMAT_POPUP_ID_NO:
    case SETTING_SYS_INFO_ID_NO:
    case SETTING_SYS_INFO_ID_FORMAT_POPUP_NO: GotoList(); break;
    default: return false;
    }
    return true;
}

void CListSetting::AskToFormat(GuiWindow question, Page page) {
    Show(std::move(question), page);
    AppDebug(kLogInfo, "%s ------> SD%d Format Confirm.\n", GetName(), m_cardSelector);
}

void CListSetting::AskToChangeLayout(const PopupKind& question) {
    m_cardSelector = GuiGetDashHubInfo().sdReady > 1 ? kSecondCard : 0;
    AskToFormat(question(), kFormat);
}

// The controller lays the card out by the settings, so it has to load them first.
void CListSetting::FormatRequest() {
    SaveNow();
    Show(PopupSdFormatting(), kFormat);
    AppDebug(kLogInfo, "%s ------> SD%d Format Request.\n", GetName(), m_cardSelector);
    GuiSendUiMessage(GUI_MSG_ID_UI_SD_FORMAT_START_REQUEST, m_cardSelector);
}

void CListSetting::SystemInit() {
    if (!IsDefault(SETTING_ID_REC_BITRATE) || !IsDefault(SETTING_ID_MEMORY_ASSIGN))
        return Show(PopupSystemInitFormatConfirm(), kSystemInit);

    // What this program holds must not be saved over the defaults that the controller is about to write.
    SaveSettingValue(SETTING_ID_LANGUAGE, GetSettingDefaultValue(SETTING_ID_LANGUAGE));
    m_settingsChanged = false;
    ClearSettingUpdate();
    Show(PopupSystemInit(), kSystemInit);
    AppDebug(kLogInfo, "%s ------> System Init Request.\n", GetName());
    GuiSendUiMessage(GUI_MSG_ID_UI_SETTING_INIT_REQUEST);
}
