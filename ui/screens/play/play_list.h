#pragma once

#include "ui/screens/play/play_browser.h"
#include "ui/screens/play/play_list_info.h"

// The recordings of one folder, four to a page.
class CPlayList : public CPlayBrowser, public PlayListScreen {
public:
    CPlayList();

    void Reload() override;
    void Exit() override;
    void SetPlayFolder(int playListType) override;

private:
    enum class Reading { Refresh, OtherFolder, OtherOrder };

    void onKeyEvent(const GuiKeyEvent& event) override;
    void onTimerEvent(GuiTimerId timer) override;
    void onMouseEvent(const GuiMouseEvent& event) override;
    void onUserEvent(const GuiUserEvent& event) override;
    void OnGoingLive() override;

    void OnComponent(int id);
    void OnTouched(int id, const GuiMouseEvent& event);

    static void ScanSD();
    void ReadFolder(int folder, Reading reading);
    void Sort(PlayListSort order);
    void LoadPage();
    void PlayListOn();
    void ListMove(int id);
    void ListTypeChange(PlayListView view);

    // False when the row cannot be chosen, or has to be tapped once more.
    bool SelectRow(PlayListView view, int row, bool play);
    void GotoPlayVideo(PlayListView view, int row);

    void AskToDelete(int row);
    void DeleteListEntry();

    // The thumbnails are fetched one to a message, so that keys are heard in between.
    void ThumbRequest();
    void ThumbStep();
    void ThumbStop();

    PlayListInfo& m_info = GetPlayListInfo();
    bool m_decoderStarted = false;
    bool m_loadingThumbs = false;
    std::optional<int> m_rowToDelete;  // while the question is up
};
