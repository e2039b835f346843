#include "recorder/vvr/display.h"

#include "recorder/state.h"
#include "recorder/vvr/engine.h"
#include "recorder/vvr/media.h"

namespace {

std::vector<KvxbbWindow> g_windows;
bool g_off = false;

void Show(std::span<const KvxbbWindow> windows) { Checked("KVXBB_SetDisplay", CallEngine(KVXBB_SetDisplay, windows)); }

const PipRect& FormOf(const DashCaptureInfo& info, int channel) {
    return channel == 0 ? info.front : info.rear[channel - 1];
}

// The windows of the cameras that are there.
void DisplayReconfig(const DashCaptureInfo& info) {
    g_windows.clear();
    for (int channel = 0; channel < kChannels; ++channel) {
        const PipRect& form = FormOf(info, channel);
        RECORD_VVR_Log(
            kLogDebug,
            "Display Reconfig %d - enable:%d, toporder:%d, startx:%d, starty:%d, width:%d, height:%d, flip:%d, "
            "lr:%d, zoom:%d\n",
            channel, form.enable, form.top, form.startx, form.starty, form.width, form.height, form.flip, form.lr,
            form.zoom);
        const board::Rect place{form.startx, form.starty, form.width, form.height};
        if (channel < RECORD_VVR_TotalVideo())
            g_windows.push_back(
                {channel, form.enable && place.IsOnPanel(), place, form.top, form.flip != 0, form.zoom != 0});
    }
    g_off = false;
    Show(g_windows);
}

void DisplayInit(const DashCaptureInfo& info) {
    RECORD_VVR_Log(kLogDebug, "Display Init - Start. totalvideo:%d\n", RECORD_VVR_TotalVideo());
    for (int channel = 0; channel < kChannels; ++channel) {
        const PipRect& form = FormOf(info, channel);
        const std::pair<const char*, int> fields[] = {
            {"enable", form.enable}, {"startx", form.startx}, {"starty", form.starty}, {"width", form.width},
            {"height", form.height}, {"toporder", form.top},  {"flip", form.flip},     {"channel", channel},
            {"lr", form.lr},         {"zoom", form.zoom}};
        for (const auto& [name, value] : fields)
            RECORD_VVR_Log(kLogDebug, "recordVRParam.display[%d].%-9s: %d\n", channel, name, value);
    }
    RECORD_VVR_Log(kLogDebug, "Display Init - End\n");
}

}  // namespace

void SetDisplay(bool changed) {
    RECORD_VVR_Log(kLogDebug, "SetDisplay - Start.set:%d\n", changed);
    const DashCaptureInfo info = RecordInfo();
    DisplayReconfig(info);
    DisplayInit(info);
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
