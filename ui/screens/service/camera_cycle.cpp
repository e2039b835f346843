#include "ui/screens/service/camera_cycle.h"

#include "platform/settings/pip.h"
#include "ui/core/bridge.h"
#include "ui/core/context.h"
#include "ui/screens/live/status_bar.h"

namespace {

// Each camera alone, and after the last one that is connected, all of them together.
struct PipStep {
    int from;
    int rearNeeded;
    int next, withoutThatCamera;
};
constexpr PipStep kSteps[] = {
    {PIP_TYPE_FRONT, 1, PIP_TYPE_REAR, PIP_TYPE_FRONT},
    {PIP_TYPE_REAR, 2, PIP_TYPE_REAR2, PIP_TYPE_FRONT_REAR},
    {PIP_TYPE_REAR2, 3, PIP_TYPE_REAR3, PIP_TYPE_FRONT_TWO_REAR},
    {PIP_TYPE_REAR3, 4, PIP_TYPE_REAR4, PIP_TYPE_FRONT_THREE_REAR},
    {PIP_TYPE_REAR4, 0, PIP_TYPE_FRONT_FOUR_REAR, PIP_TYPE_FRONT_FOUR_REAR},
};

}  // namespace

void RequestPipType(int type, const char* screen, const Logger& log) {
    SetPIPTypeValue(type);
    SetSettingUpdate();
    const int rearCount = GuiGetDashHubInfo().rearNum, shown = GetPIPTypeValue(rearCount);
    log(kLogInfo, "%s ------> PIP Type Change Request(rearNum:%d) : %d/%d\n", screen, rearCount, type, shown);
    GuiSendUiMessage(GUI_MSG_ID_UI_PIP_TYPE_CHANGE, shown);
}

void CameraCycle::Reset() {
    m_rearCount = GuiGetDashHubInfo().rearNum;
    m_pipType = GetPIPTypeValue(m_rearCount);
    m_figures = true;
}

bool CameraCycle::Step(const char* screen, const Logger& log) {
    if (std::exchange(m_figures, false)) {
        GuiSendUiMessage(GUI_MSG_ID_UI_RECORD_PREVIEW_ON);
        GuiComDrawPreviewArea(true, true);
        return false;
    }
    m_pipType = NextPipType();
    RequestPipType(m_pipType, screen, log);
    return m_figures = m_pipType == PIP_TYPE_FRONT;
}

int CameraCycle::NextPipType() const {
    const PipStep* step = std::ranges::find(kSteps, m_pipType, &PipStep::from);
    if (step == std::end(kSteps))
        return PIP_TYPE_FRONT;
    return m_rearCount >= step->rearNeeded ? step->next : step->withoutThatCamera;
}
