#include "ui/screens/service/integrity.h"

#include "ui/screens/popups/popups.h"

namespace {

// From KS_INTEGRITY_CHANGE_BACK on.
constexpr const char* kComponentNames[] = {"CHANGE_BACK",  "CHANGE_ENTER", "DELETE_BACK", "DELETE_ENTER",
                                           "LIST_ID_LIVE", "LIST_ID_BACK", "LIST_ID_UP",  "LIST_ID_DOWN"};

}  // namespace

void CKSIntegrity::Reload(int loadType, int) {
    AppDebug(kLogInfo, "Reload. type:%d\n", loadType);
    ShowWindow(m_window, KSIntegrityWaitingUi(loadType));

    m_page = {};
    const auto run = [&](IntegrityCheck check, IntegrityList (*make)(const Logger&)) {
        return Includes(loadType, check) ? CountFailures(m_page.records = make(AppDebug)) : 0;
    };
    const int deleted = run(KS_CHECK_DELETE, DeleteIntegirity);
    const int changed = run(KS_CHECK_CHANGE, ChangeIntegirity);

    ShowWindow(m_window, KSIntegrityResultUi(loadType, changed, deleted));
    m_exit = false;
}

void CKSIntegrity::Exit() {
    CApplicationBase::Exit();
    m_window.reset();
    m_page = {};
}

void CKSIntegrity::onMouseEvent(const GuiMouseEvent& event) {
    if (!LogMouseEvent(event) || !m_window)
        return;
    const int id = m_window->HitTest(event);
    if (event.IsRelease() && id >= KS_INTEGRITY_CHANGE_BACK && id <= KS_INTEGRITY_LIST_ID_DOWN)
        Act(id);
}

void CKSIntegrity::Act(int id) {
    AppDebug(kLogDetail, "Event : KS_INTEGRITY_%s\n", kComponentNames[id - KS_INTEGRITY_CHANGE_BACK]);
    switch (id) {
    case KS_INTEGRITY_CHANGE_ENTER: return ShowList(KS_CHECK_CHANGE);
    case KS_INTEGRITY_DELETE_ENTER: return ShowList(KS_CHECK_DELETE);
    case KS_INTEGRITY_LIST_ID_UP: return TurnPage(-1);
    case KS_INTEGRITY_LIST_ID_DOWN: return TurnPage(+1);
    case KS_INTEGRITY_LIST_ID_LIVE: return Leave(GotoLiveFromKSIntegrity);
    default: return Leave(ReturnToSettingFromKSIntegrity);
    }
}

void CKSIntegrity::ShowList(IntegrityCheck check) {
    m_page.start = 0;
    ShowWindow(m_window, KSIntegrityListUi(check, m_page));
}

void CKSIntegrity::TurnPage(int step) {
    const int start = m_page.start + step * IntegrityPage::kRows;
    if (start < 0 || start >= std::ssize(m_page.records))
        return;
    m_page.start = start;
    m_window->Show();
}

void CKSIntegrity::Leave(void (*toSettings)()) {
    if (m_returnApp == GUI_APP_ID_LIST_SETTING) {
        Exit();
        return toSettings();
    }
    ShowWindow(m_window, PopupRecordStartWait());
    Exit();
    KSIntegrityRecordStartRequest();
}
