/*
 * Searches a picture from its bottom row upwards for a dark stretch across the path, and accepts
 * the first whose width suits its height in the picture and that has something unlike road above
 * both ends. Dark and unlike are measured against a road colour sampled afresh from the same
 * picture. Between pictures only the last sighting is kept: Look() compares the new one with it to
 * decide whether firstSeen carries over. A picture without a find leaves it untouched, so a brief
 * dropout does not break the track.
 */
#include "platform/media/adas/vehicle.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace media {
namespace {

constexpr double kShadowBrightness = 0.6;  // of the road's
constexpr int kNarrowest = 12;             // pixels
constexpr int kBodyContrast = 18;          // to the road
constexpr double kLeastBodyShare = 0.6;

// In widths of the vehicle.
constexpr double kShadowTop = 0.12, kBodyBottom = 0.3, kBodyTop = 0.6, kFlank = 0.25, kCameraHeight = 0.75;
constexpr double kMostOffPath = 0.6, kMostJump = 0.3;

// In heights of the picture.
constexpr double kHighestHorizon = 0.35, kLowestHorizon = 0.68;

constexpr Duration kLongestGap = 500ms;

struct Colour {
    int y, u, v;
};

struct Span {
    int left = 0, right = 0;

    int width() const { return right - left; }
    double middle() const { return (left + right) / 2.0; }
};

Colour ColourAt(const board::YuvImage& picture, int x, int y) {
    return {picture.y.Row(y)[x], picture.u.Row(y / 2)[x / 2], picture.v.Row(y / 2)[x / 2]};
}

// The median of what lies just before the camera.
Colour RoadColour(const board::YuvImage& picture) {
    constexpr int kStep = 4;
    const auto [width, height] = picture.size;
    std::vector<Colour> samples;
    for (int y = height * 4 / 5; y < height; y += kStep)
        for (int x = width / 5; x < width * 4 / 5; x += kStep)
            samples.push_back(ColourAt(picture, x, y));
    const auto median = samples.begin() + samples.size() / 2;
    // Ordering by brightness alone picks one real sample, whose u and v belong to its y.
    std::ranges::nth_element(samples, median, {}, &Colour::y);
    return *median;
}

// The dark stretch of a row that lies across our path; empty if none does.
Span ShadowIn(const board::YuvImage& picture, int y, Colour road) {
    const auto isDark = [limit = static_cast<int>(kShadowBrightness * road.y)](int value) { return value < limit; };
    const uint8_t *row = picture.y.Row(y), *end = row + picture.size.width;
    for (const uint8_t* right = row; right != end;) {
        const uint8_t* left = std::find_if(right, end, isDark);
        right = std::find_if_not(left, end, isDark);
        const Span span{static_cast<int>(left - row), static_cast<int>(right - row)};
        if (span.width() >= kNarrowest &&
            std::abs(span.middle() - picture.size.width / 2) <= kMostOffPath * span.width())
            return span;
    }
    return {};
}

bool IsUnlikeRoad(const board::YuvImage& picture, Rect area, Colour road) {
    int unlike = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            const auto [luma, u, v] = ColourAt(picture, x, y);
            // The largest of the three differences counts, so a body as bright as the road can
            // still stand out by its colour.
            unlike += std::max({std::abs(luma - road.y), std::abs(u - road.u), std::abs(v - road.v)}) > kBodyContrast;
        }
    return unlike > kLeastBodyShare * area.width * area.height;
}

// Beyond a shadow or a patch that merely lies on the road there is road again, or a vehicle that is narrower.
bool HasBodyAbove(const board::YuvImage& picture, Span shadow, int foot, Colour road) {
    const auto pixels = [&](double share) { return static_cast<int>(share * shadow.width()); };
    // A shadow 100 wide with its foot at row 300 is checked in rows 240 to 269, in the outer 25
    // columns at each end.
    const int top = std::max(foot - pixels(kBodyTop), 0), height = foot - pixels(kBodyBottom) - top;
    const int flank = pixels(kFlank);
    return height > 0 && IsUnlikeRoad(picture, {shadow.left, top, flank, height}, road) &&
           IsUnlikeRoad(picture, {shadow.right - flank, top, flank, height}, road);
}

std::optional<Span> FindVehicle(const board::YuvImage& picture) {
    const Colour road = RoadColour(picture);
    const int height = picture.size.height;
    for (int foot = height - 1; foot > kHighestHorizon * height; --foot) {
        Span shadow = ShadowIn(picture, foot, road);
        // Its lowest row is ragged.
        for (int y = foot - 1; y > 0 && y >= foot - kShadowTop * shadow.width(); --y)
            shadow = std::ranges::max(shadow, ShadowIn(picture, y, road), {}, &Span::width);

        // A bridge's shadow is too wide for its distance, and a drain too narrow.
        const double horizon = (foot - kCameraHeight * shadow.width()) / height;
        // The foot less 0.75 widths is the row where the horizon would be. At row 300 of 360, a
        // width of 100 puts it at 0.625, which fits; 300 gives 0.21 and 40 gives 0.75, both
        // outside the band.
        if (shadow.width() > 0 && horizon >= kHighestHorizon && horizon <= kLowestHorizon &&
            HasBodyAbove(picture, shadow, foot, road))
            return shadow;
    }
    return std::nullopt;
}

bool Continues(const VehicleTracker::Sighting& before, const VehicleTracker::Sighting& now) {
    // Measured against the narrower of the two: from 100 to 120 wide the limit is 30 and the jump
    // 20, so it is the same vehicle.
    const double jump = std::max(std::abs(now.width - before.width), std::abs(now.middle - before.middle));
    return now.time - before.time <= kLongestGap && jump <= kMostJump * std::min(before.width, now.width);
}

}  // namespace

std::optional<VehicleTracker::Sighting> VehicleTracker::Look(const board::YuvImage& picture, Duration time) {
    const std::optional<Span> shadow = FindVehicle(picture);
    if (!shadow)
        return std::nullopt;
    Sighting now{time, time, shadow->middle(), 1.0 * shadow->width()};
    if (m_last && Continues(*m_last, now))
        now.firstSeen = m_last->firstSeen;
    // Stored for a new vehicle too. As each sighting is compared with the one before, slow drift
    // does not end the track.
    return m_last = now;
}

}  // namespace media
