/*
 * Makes the popups that a constant PopupKind cannot describe, because their content is known only
 * when they are called or changes while they are shown. The park report is an ordinary popup with
 * its figures drawn as an extra component. The power-on and upgrade windows pair a still picture
 * with an Animation, and the option check fills the screen with one colour and a text.
 */
#include "ui/screens/popups/popups.h"

#include "platform/settings/preferences.h"
#include "ui/screens/glyphs.h"

namespace {

// The frame ids must follow each other without a gap. PopupPowerOn uses this count for the upgrade
// folder's frames too, so both sets need the same length.
constexpr int kPowerOnFrames = IMG_POWER_ON_FRAME_3 - IMG_POWER_ON_FRAME_1 + 1;
constexpr int kUpgradeFrames = IMG_UPGRADE_FRAME_12 - IMG_UPGRADE_FRAME_1 + 1;

// All frames are loaded first: an upgrade rewrites the flash that holds them.
GUI_IMG_COMPONENT Animation(int id, const GuiRect& area, int firstFrame, int count) {
    std::vector<std::shared_ptr<const GuiImage>> frames;
    for (int frame = firstFrame; frame < firstFrame + count; ++frame)
        frames.push_back(GuiLoadImage(frame));

    // The callback carries the loaded frames and its own counter. Each call draws one frame and
    // then moves on, with three frames 0, 1, 2 and 0 again, so a count of zero must not be passed:
    // the remainder would divide by zero.
    const auto draw = [=, next = size_t{0}](GUI_IMG_COMPONENT&, GuiDrawState, bool update) mutable {
        GuiDrawImage({area.x, area.y}, *frames[next]);
        next = (next + 1) % frames.size();
        if (update)
            GuiUpdateRect(area);
    };
    return {.id = id, .area = area, .draw = draw};
}

bool ParkDetectsMotion() {
    const ParkType type = GetParkEventType();
    return type == PARK_TYPE_MOTION || type == PARK_TYPE_RADAR_CONTINUOUS || type == PARK_TYPE_RADAR_MOTION;
}

}  // namespace

GuiWindow PopupParkEventInfo(int impacts, int motions, std::string start, std::string end) {
    constexpr GuiRect kFigures{162, 67, 158, 88};
    constexpr int kLineHeight = 22;

    std::vector<std::string> lines = {std::move(start), std::move(end), std::to_string(impacts)};
    // The same test chooses the picture below, and the two have to agree or the figures would not
    // match it.
    if (ParkDetectsMotion())
        lines.push_back(std::to_string(motions));

    GuiWindow window = PopupBase(AnyKeyPopup(
        ParkDetectsMotion() ? IMG_PARK_REPORT_IMPACTS_AND_MOTION : IMG_PARK_REPORT_IMPACTS, PARK_EVENT_INFO_ID_RETURN));
    window->AddComponent(Drawing(kFigures, [=] {
        // The lines start at y 67, 89, 111 and 133, so a fourth one ends at 155, just at the
        // bottom of kFigures.
        for (int y = kFigures.y; const std::string& line : lines) {
            DrawGlyphs({kFigures.x, y}, line, kParkReportGlyphs);
            y += kLineHeight;
        }
    }));
    return window;
}

GuiWindow PopupPowerOn(PictureFolder folder) {
    constexpr GuiRect kArea{130, 81, 60, 60};
    const bool upgrade = folder == PictureFolder::Upgrade;
    const int firstFrame = upgrade ? IMG_UPGRADE_MODE_POWER_ON_FRAME_1 : IMG_POWER_ON_FRAME_1;
    return MakeWindow("Power on", kScreenRect,
                      {Picture(kScreenRect, upgrade ? IMG_UPGRADE_MODE_POWER_ON : IMG_NOTICE_POWER_ON),
                       Animation(POWER_ON_ID_ANIMATION, kArea, firstFrame, kPowerOnFrames)});
}

GuiWindow PopupFirmwareUpgrade(PictureFolder folder) {
    constexpr GuiRect kArea{130, 31, 60, 60};
    const bool upgrade = folder == PictureFolder::Upgrade;
    const int firstFrame = upgrade ? IMG_UPGRADE_MODE_FRAME_1 : IMG_UPGRADE_FRAME_1;
    return MakeWindow("Firmware Upgrade", kScreenRect,
                      {Picture(kScreenRect, upgrade ? IMG_UPGRADE_MODE_UPGRADING : IMG_NOTICE_UPGRADING),
                       Animation(UPGRADE_ID_ANIMATION, kArea, firstFrame, kUpgradeFrames)});
}

GuiWindow PopupOptionCheck(int step) {
    struct Level {
        GuiColorId color;
        const char* text;
    };
    constexpr Level kLevels[] = {{GUI_COLOR_ORANGE, "LOW:4.0V(+-0.25V)"},
                                 {GUI_COLOR_YELLOW, "MIDDLE:2.5V(+-0.25V)"},
                                 {GUI_COLOR_BLUE, "HIGH:1.0V(+-0.25V)"}};
    // Steps 0 to 2 pick a level, while -1 or 3 gives red without a text. The draw callback keeps a
    // copy of the level, whose text is a literal and so outlives this call.
    const Level level = step >= 0 && step < std::ssize(kLevels) ? kLevels[step] : Level{GUI_COLOR_RED, ""};
    const auto draw = [level] {
        GuiDrawFillRect(kScreenRect, level.color);
        GuiDrawStringAlign(kScreenRect, level.text, {.size = kFontHuge, .color = GUI_COLOR_BLACK});
    };
    return MakeWindow("Popup Option Check", kScreenRect, {Drawing(kScreenRect, draw)});
}
