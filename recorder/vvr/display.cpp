#include "recorder/vvr/display.h"

#include "recorder/state.h"
#include "recorder/vvr/engine.h"
#include "recorder/vvr/media.h"

namespace {

std::vector<KvxbbWindow> g_windows;
bool g_off = false;

void Show(std::span<const KvxbbWindow> windows) { Checked("KVXBB_SetDisplay", CallEngine(KVXBB_SetDisplay, windows)); }

void DisplayReconfig() {
    const DashCaptureInfo info = RecordInfo();
    g_windows.clear();
    for (int channel = 0; channel < RECORD_VVR_TotalVideo(); ++channel) {
        const PipRect& form = channel == 0 ? info.front : info.rear[channel - 1];
        RECORD_VVR_Log(
            kLogDebug,
            "Display Reconfig %d - enable:%d, toporder:%d, startx:%d, starty:%d, width:%d, height:%d, flip:%d, "
            "lr:%d, zoom:%d\n",
            channel, form.enable, form.top, form.startx, form.starty, form.width, form.height, form.flip, form.lr,
            form.zoom);
        const board::Rect place{form.startx, form.starty, form.width, form.height};
        g_windows.push_back(
            {channel, form.enable && place.IsOnPanel(), place, form.top, form.flip != 0, form.zoom != 0});
    }
    g_off = false;
    Show(g_windows);
}

}  // namespace

void SetDisplay(bool changed) {
    RECORD_VVR_Log(kLogDebug, "SetDisplay - Start.set:%d\n", changed);
    DisplayReconfig();
    RECORD_VVR_Log(kLogDebug, "SetDisplay - End\n");
}

void RECORD_VVR_DisplayOnOff(bool off) {
    if (std::exchange(g_off, off) != off)
        Show(off ? std::span<const KvxbbWindow>() : g_windows);
}

void RECORD_VVR_SetDisplayReverse() { CallEngine(KVXBB_SetDisplayReverse, true); }

void RECORD_VVR_GetFbInfo() {
    if (!board::GetPanelInfo())
        RECORD_VVR_Log(kLogError, "open (/dev/fb0) failed!\n");
}
