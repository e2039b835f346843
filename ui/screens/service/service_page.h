#pragma once

#include <functional>

#include "common/hub_info.h"
#include "ui/core/application.h"
#include "ui/core/draw.h"

// Rows of figures over the camera's picture, with touch buttons under them. The finger that opened the page may still
// be down, so at first it takes no input.
class CServicePage : public CApplicationBase {
public:
    void Exit() override;

protected:
    struct Button {
        GuiRect area;
        std::string label;
    };

    static constexpr board::Duration kRefreshPeriod = 500ms;
    static constexpr int kButtonWidth = 70, kButtonHeight = 34;

    CServicePage(int id, const char* name, const char* levelVariable, GuiTimerId enableTimer)
        : CApplicationBase(id, name, levelVariable), m_enableTimer(enableTimer) {}

    virtual std::vector<std::string> Rows() const = 0;
    virtual std::vector<Button> Buttons() const = 0;

    // Draws the page, and begins the wait for its input.
    void Open();

    // For the expiry of the enable timer.
    void Enable();

    // False, with a log line, before that.
    bool IsEnabled(const std::string& handler) const;

    void onKeyEvent(const GuiKeyEvent& event) override;
    void onUserEvent(const GuiUserEvent& event) override;

    void DrawPage() const;

    // Shows a press. For a release, hands `act` every button under it in index order, for buttons may overlap; each
    // is shown let go before it acts.
    void TouchButtons(const GuiMouseEvent& event, const std::function<void(int button)>& act);

    static std::string VersionText();
    static std::string UtcText();
    static std::string GsensorText(const DashHubInfo& hub);
    static const char* GpsText(const DashHubInfo& hub);

private:
    void DrawButtons() const;

    const GuiTimerId m_enableTimer;
    bool m_enabled = false;
    std::optional<int> m_pressed;
};
