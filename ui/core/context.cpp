#include "ui/core/context.h"

#include "platform/board/wait.h"

namespace {

board::Event g_stopping;

}  // namespace

void GuiFishEyeSharedMemInit() {
    g_gui.fishEye = FishEyeSharedMemInit();
    if (g_gui.fishEye)
        GuiDebug(kLogInfo, "Fisheye shared memory ok.\n");
    else
        GuiDebug(kLogError, "Fisheye shared memory error.\n");
}

std::optional<FishEyeInfo> GuiGetFishEyeInfo() {
    if (g_gui.fishEye)
        return g_gui.fishEye->Load();
    GuiDebug(kLogError, "[Error] Fisheye Share Mem NULL\n");
    return std::nullopt;
}

void GuiSetFishEyeInfo(const FishEyeInfo& info) {
    if (g_gui.fishEye)
        g_gui.fishEye->Store(info);
}

bool GuiPause(board::Duration duration) { return !g_stopping.WaitFor(duration); }

void GuiCancelPauses() { g_stopping.Set(); }

bool GuiIsStopping() { return g_stopping.IsSet(); }
