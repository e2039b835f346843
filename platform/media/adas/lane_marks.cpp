#include "platform/media/adas/lane_marks.h"

#include <algorithm>
#include <cmath>

namespace media {
namespace {

// In heights and in widths of the picture.
constexpr double kRoadTop = 0.6, kHorizon = 0.55, kMostAstray = 0.12;

constexpr int kPaintContrast = 30;
constexpr int kShortestStroke = 8;                  // rows
constexpr double kMostStep = 3, kMostWobble = 0.7;  // pixels: from row to row, and about a straight line

// Paint in consecutive rows: where its middle is in each.
struct Stroke {
    int top;
    std::vector<double> middles;

    int end() const { return top + static_cast<int>(middles.size()); }
};

struct Line {
    double x, y, slant, wobble;

    double ColumnAt(double row) const { return x + slant * (row - y); }
};

// Paint is brighter than what lies to both sides of it, which the edge of a shadow or of the road is not.
std::vector<double> PaintIn(const board::YuvImage& picture, int y) {
    constexpr int kLeastReach = 2, kRowsToWiden = 8;
    const int reach = kLeastReach + (y - picture.size.height / 2) / kRowsToWiden;
    const uint8_t* row = picture.y.Row(y);

    std::vector<double> middles;
    int weight = 0, moment = 0;
    for (int x = reach; x < picture.size.width - reach; ++x) {
        if (const int excess = row[x] - std::max(row[x - reach], row[x + reach]) - kPaintContrast; excess > 0) {
            weight += excess;
            moment += excess * x;
        } else if (weight > 0) {
            middles.push_back(1.0 * moment / weight);
            weight = moment = 0;
        }
    }
    return middles;
}

std::vector<Stroke> Strokes(const board::YuvImage& picture) {
    std::vector<Stroke> strokes;
    const auto isShort = [](const Stroke& stroke) { return stroke.end() - stroke.top < kShortestStroke; };
    for (int y = static_cast<int>(kRoadTop * picture.size.height); y < picture.size.height; ++y) {
        for (const double x : PaintIn(picture, y)) {
            const auto above = std::ranges::find_if(strokes, [&](const Stroke& stroke) {
                return stroke.end() == y && std::abs(stroke.middles.back() - x) <= kMostStep;
            });
            if (above == strokes.end())
                strokes.push_back({y, {x}});
            else
                above->middles.push_back(x);
        }
        std::erase_if(strokes, [&](const Stroke& stroke) { return stroke.end() <= y && isShort(stroke); });
    }
    std::erase_if(strokes, isShort);
    return strokes;
}

// By least squares. The ends of a dash are cut at an angle, so the first row and the last are left out.
Line Fit(const Stroke& stroke) {
    const int rows = stroke.end() - stroke.top - 2;
    const double middleRow = (stroke.top + stroke.end() - 1) / 2.0;
    double sumX = 0, sumXX = 0, sumXY = 0, sumYY = 0;
    for (int row = 1; row <= rows; ++row) {
        const double x = stroke.middles[row], y = stroke.top + row - middleRow;
        sumX += x;
        sumXX += x * x;
        sumXY += x * y;
        sumYY += y * y;
    }
    const double slant = sumXY / sumYY, residue = sumXX - sumX * sumX / rows - slant * sumXY;
    return {sumX / rows, middleRow, slant, std::sqrt(std::max(residue, 0.0) / rows)};
}

}  // namespace

std::vector<double> FindLaneMarks(const board::YuvImage& picture) {
    std::vector<Stroke> strokes = Strokes(picture);
    std::ranges::sort(strokes, std::greater(), [](const Stroke& stroke) { return stroke.middles.size(); });

    std::vector<double> slants;
    for (const Stroke& stroke : strokes) {
        const Line line = Fit(stroke);
        const double astray = line.ColumnAt(kHorizon * picture.size.height) / picture.size.width - 0.5;
        if (line.wobble <= kMostWobble && std::abs(astray) <= kMostAstray)
            slants.push_back(line.slant);
    }
    return slants;
}

}  // namespace media
