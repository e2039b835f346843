#pragma once

#include <array>

#include "ui/core/application.h"

// The production line's check: the board's live values, colour bars and three touch targets on one page. A tap lets the
// microphone be heard for a second, and the speaker sounds every five. The page has no way out.
class CSimpleFactory final : public CApplicationBase {
public:
    struct Line {
        const char* label;
        std::string value;
    };

    CSimpleFactory() : CApplicationBase(GUI_APP_ID_SIMPLE_FACTORY, "SimpleFactory App", "BB_DEBUG_FACTORY") {}

    void Reload() override;
    void Exit() override;

private:
    using Acceleration = std::array<float, 3>;

    void onTimerEvent(GuiTimerId timer) override;
    void onMouseEvent(const GuiMouseEvent& event) override;
    void onUserEvent(const GuiUserEvent& event) override { LogIgnoredUserEvent(event); }

    void Refresh();
    std::vector<Line> TakeReadings();
    std::string TakeGsensorReading();

    std::array<bool, 3> m_targetHit{};
    bool m_tapped = false;
    bool m_gsensorSeen = false;  // it has moved, so it is not stuck
    Acceleration m_lastG{};
    int m_refreshCount = 0;
};
