#pragma once

#include "ui/core/application.h"
#include "ui/screens/service/camera_cycle.h"

// The supply, the heat, the memory and the load, with their extremes. Each refresh redraws a third of the page.
// dashview does not create it.
class CSysInfo final : public CApplicationBase {
public:
    CSysInfo(int id, const char* name);

    void Reload() override;
    void Exit() override;

private:
    enum Band { kBoardBand, kMemoryBand, kCpuBand, kBands };

    struct Extremes {
        float maxVolts = 0, minVolts = 0;  // 0 until there is a reading
        int temperature = 0;
        uint32_t memUsed = 0;
        uint32_t cpuUser = 0, cpuSystem = 0;  // when their sum was highest
    };

    void onTimerEvent(GuiTimerId timer) override;
    void onMouseEvent(const GuiMouseEvent& event) override;

    void DrawInfo();
    void UpdateExtremes();
    std::vector<std::string> Rows() const;

    CameraCycle m_cycle;
    Extremes m_extremes;
    int m_warmUp = 0;
    int m_band = kBoardBand;
};
