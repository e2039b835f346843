/*
 * Finds red and green spots by their colour, follows each red by its position from picture to
 * picture, and reports only changes. A red counts once its first and last sightings are kSteadyRed
 * apart; a green beside such a red, kTimesGreen looks in a row, ends the wait and resets
 * everything.
 */
#include "platform/media/adas/traffic_light.h"

#include <algorithm>

namespace media {
namespace {

using Lamp = TrafficLight::Lamp;

struct Range {
    int least, most;

    bool Has(int value) const { return value >= least && value <= most; }
};

struct Glow {
    Range y, u, v;
};

// Brighter and purer than a brick wall, a tree or the sky; and amber has too little blue for either.
constexpr Glow kRed{{70, 255}, {80, 140}, {175, 255}}, kGreen{{110, 255}, {0, 150}, {0, 85}};

constexpr int kLargestLamp = 8;
constexpr int kHousing = 4;  // in lamps, upright or across
constexpr size_t kMostLamps = 16;
constexpr Duration kSteadyRed = 1s, kLongestChange = 2500ms;
constexpr int kTimesGreen = 3;

// The larger of the two offsets, so what is "near" is a square around the lamp.
int Distance(Lamp a, Lamp b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

// Small, roundish spots of that colour in the upper half of the picture: tail lamps are lower.
std::vector<Lamp> FindLamps(const board::YuvImage& picture, const Glow& glow) {
    struct Spot {
        Range x, y;
    };
    std::vector<Spot> spots;
    // The colour planes have half the picture's height, so a quarter of it covers the upper half:
    // for 180 rows, colour rows 0 to 44.
    for (int y = 0; y < picture.size.height / 4; ++y)
        for (int x = 0; x < picture.size.width / 2; ++x) {
            if (!glow.v.Has(picture.v.Row(y)[x]) || !glow.u.Has(picture.u.Row(y)[x]) ||
                !glow.y.Has(picture.y.Row(2 * y)[2 * x]))
                continue;
            // Joins a spot on this row or the one above, across a gap of one unlit column at most.
            const auto spot = std::ranges::find_if(spots, [&](const Spot& s) {
                return y <= s.y.most + 1 && Range{s.x.least - 2, s.x.most + 2}.Has(x);
            });
            if (spot != spots.end())
                *spot = {{std::min(spot->x.least, x), std::max(spot->x.most, x)}, {spot->y.least, y}};
            else if (spots.size() < kMostLamps)
                spots.push_back({{x, x}, {y, y}});
        }

    std::vector<Lamp> lamps;
    for (const auto& [x, y] : spots) {
        // Both ends are included, hence the 1. A spot of 8 by 4 passes, one of 8 by 3 is too long.
        const auto [shorter, longer] = std::minmax({x.most - x.least + 1, y.most - y.least + 1});
        if (longer <= kLargestLamp && longer <= 2 * shorter)
            lamps.push_back({(x.least + x.most) / 2, (y.least + y.most) / 2, longer});
    }
    return lamps;
}

}  // namespace

bool TrafficLight::Red::IsSteady() const { return lastSeen - firstSeen >= kSteadyRed; }

AdasLight TrafficLight::Look(const board::YuvImage& picture, Duration time) {
    const std::vector<Lamp> greens = FindLamps(picture, kGreen);
    const auto hasGreenBeside = [&](Lamp red) {
        // The reach grows with the lamp: a red of size 3 accepts a green up to 12 colour pixels
        // away.
        return std::ranges::any_of(greens, [&](Lamp green) { return Distance(red, green) <= kHousing * red.size; });
    };

    // A red that has gone out is kept for a while, so that the green has time to follow it.
    std::erase_if(m_reds, [&](const Red& red) { return time - red.lastSeen > kLongestChange; });
    for (const Lamp lamp : FindLamps(picture, kRed))
        NoteRed(lamp, time);

    for (Red& red : m_reds) {
        const bool green = hasGreenBeside(red.lamp), lit = red.lastSeen == time;
        // A green that shines together with the red is an arrow, or a sign.
        if (green && lit)
            red.firstSeen = time;
        // Restarting firstSeen above makes a lit red unsteady, so this count falls to 0 as well.
        red.timesGreen = green && red.IsSteady() ? red.timesGreen + 1 : 0;
        if (red.timesGreen == kTimesGreen) {
            *this = {};
            return ADAS_LIGHT_GREEN;
        }
    }
    const bool waited = std::exchange(m_waiting, std::ranges::any_of(m_reds, &Red::IsSteady));
    return m_waiting && !waited ? ADAS_LIGHT_RED : ADAS_LIGHT_NONE;
}

void TrafficLight::NoteRed(Lamp lamp, Duration time) {
    // The first position is kept: a lamp that creeps more than one pixel from it becomes a new
    // red, with its own time to prove itself.
    const auto known = std::ranges::find_if(m_reds, [&](const Red& red) { return Distance(red.lamp, lamp) <= 1; });
    if (known != m_reds.end())
        known->lastSeen = time;
    else
        m_reds.push_back({lamp, time, time});
}

}  // namespace media
