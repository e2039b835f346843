#include "ui/screens/live/saver_pictures.h"

#include "common/calendar.h"
#include "common/text.h"
#include "platform/board/clock.h"
#include "platform/os/file.h"
#include "ui/screens/glyphs.h"

namespace {

constexpr GuiPoint kHourAt{40, 59}, kColonAt{130, 59}, kMinuteAt{154, 59};
constexpr GuiPoint kAmAt{241, 65}, kPmAt{241, 90};
constexpr GuiPoint kDateAt{100, 132};

constexpr int kWallpapers = 20;
constexpr int kWallpaperTries = 20;

void DrawTime(const std::tm& time) {
    constexpr int kNoon = 12;
    const bool afternoon = time.tm_hour >= kNoon;
    const int hour = time.tm_hour % kNoon;
    DrawGlyphs(kHourAt, Format("%02d", hour == 0 ? kNoon : hour), kClockGlyphs);
    DrawGlyphs(kMinuteAt, Format("%02d", time.tm_min), kClockGlyphs);
    GuiDrawImage(kAmAt, afternoon ? IMG_CLOCK_AM_DIM : IMG_CLOCK_AM_LIT);
    GuiDrawImage(kPmAt, afternoon ? IMG_CLOCK_PM_LIT : IMG_CLOCK_PM_DIM);
}

}  // namespace

void ClockFace::Draw(std::time_t now) {
    const auto changed = [&](std::chrono::seconds unit) {
        return !m_shown || *m_shown / unit.count() != now / unit.count();
    };
    std::tm time{};
    gmtime_r(&now, &time);

    if (!m_shown)
        GuiDrawImage({}, IMG_CLOCK_BACKGROUND);
    if (changed(24h))
        DrawGlyphs(kDateAt, Format("%04d/%02d/%02d", time.tm_year + kTmBaseYear, time.tm_mon + 1, time.tm_mday),
                   kClockDateGlyphs);
    if (changed(1min))
        DrawTime(time);
    GuiDrawImage(kColonAt, time.tm_sec % 2 == 0 ? IMG_CLOCK_COLON : IMG_CLOCK_COLON_DIM);
    GuiUpdateScreen();
    m_shown = now;
}

void Wallpapers::Restart() {
    m_last = 1;
    m_random.seed(board::WallSeconds());
}

std::optional<std::string> Wallpapers::Next(const Logger& log) {
    for (int tries = 1; tries <= kWallpaperTries; ++tries) {
        m_last = (m_last + m_random() % (kWallpapers - 1)) % kWallpapers + 1;
        const std::string path = Format("%s/wallpaper/%02d.png", kResourceDir, m_last);
        if (ExistsFile(path))
            return path;
        log(kLogError, "Wallpaper Image open error. retry:%d, path:%s\n", tries, path.c_str());
    }
    log(kLogError, "Wallpaper Image is not found\n");
    return std::nullopt;
}
