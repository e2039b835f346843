#include "ui/screens/service/touch_fit.h"

#include <cmath>

#include "common/text.h"

namespace {

constexpr int kTolerance = board::kTouchRawMax * 5 / 100;
constexpr int kSmallestSide = board::kTouchRawMax / 5;
constexpr int kRawCentre = board::kTouchRawMax / 2;
constexpr int32_t kScale = 65536;
constexpr double kSmallestDeterminant = 0.1;

enum Slot { kTopLeft, kTopRight, kBottomRight, kBottomLeft, kCentre };

// What the readings' shape is like along one axis.
struct Axis {
    const char* name;
    int skew[2];  // of the two sides along which this coordinate should not change
    int side[2];  // the lengths of the other two
    int middle;   // between the corners
    int centre;   // as it was read

    int SkewDifference() const { return std::abs(skew[0] - skew[1]); }
    int SkewAverage() const { return (skew[0] + skew[1]) / 2; }
};

// `next` and `across` are the corners beside the top left one: along the axis, and across it.
Axis Measure(const char* name, const TouchReadings& readings, int GuiPoint::*coordinate, Slot next, Slot across) {
    const auto at = [&](Slot slot) { return readings[slot].*coordinate; };
    const auto gap = [&](Slot a, Slot b) { return std::abs(at(a) - at(b)); };
    return {name,
            {gap(kTopLeft, across), gap(next, kBottomRight)},
            {gap(kTopLeft, next), gap(across, kBottomRight)},
            (at(kTopLeft) + at(kTopRight) + at(kBottomRight) + at(kBottomLeft)) / 4,
            at(kCentre)};
}

// Empty when there is none.
std::string FindFault(const Axis& x, const Axis& y) {
    for (const Axis& axis : {x, y})
        if (axis.SkewDifference() > kTolerance || axis.SkewAverage() > kTolerance)
            return Format("%s diff error. %d, %d > %d", axis.name, axis.SkewDifference(), axis.SkewAverage(),
                          kTolerance);
    for (const Axis& axis : {x, y})
        if (std::min(axis.side[0], axis.side[1]) < kSmallestSide)
            return Format("%s gap error. %d, %d < %d", axis.name, axis.side[0], axis.side[1], kSmallestSide);
    for (const bool ofPanel : {true, false})
        for (const Axis& axis : {x, y})
            if (std::abs(axis.centre - (ofPanel ? kRawCentre : axis.middle)) > kTolerance)
                return Format("center %s error. %d > %d", axis.name, axis.centre, axis.middle);
    return {};
}

void LogShape(const TouchReadings& readings, const Axis& x, const Axis& y, const Logger& log) {
    std::string points;
    for (const GuiPoint& reading : readings)
        points += Format("%s(%d,%d)", points.empty() ? "" : ",", reading.x, reading.y);
    log(kLogInfo, "touch resolution:%d, 5%%:%d\n", board::kTouchRawMax, kTolerance);
    log(kLogInfo, "old:%s\n", points.c_str());
    log(kLogInfo, "new:%s\n", points.c_str());

    const auto logSkew = [&](const char* first, const char* second, const Axis& axis) {
        log(kLogInfo, "%s gap:%d, %s gap:%d, %s diff:%d, %s avr:%d(%d)\n", first, axis.skew[0], second, axis.skew[1],
            axis.name, axis.SkewDifference(), axis.name, axis.SkewAverage(), axis.SkewAverage() * 5 / 100);
    };
    logSkew("left", "right", x);
    logSkew("top", "bottom", y);
    log(kLogInfo, "c x avr:%d, c y avr:%d\n", x.middle, y.middle);
}

GuiPoint InTouchFrame(GuiPoint onScreen) { return {board::kTouchWidth - onScreen.y, onScreen.x}; }

// Least squares, by the inverse of the normal equations' symmetric matrix.
std::optional<TouchCalibration> Fit(const TouchReadings& readings, const Logger& log) {
    double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (const GuiPoint& reading : readings) {
        const double x = reading.x, y = reading.y;
        n += 1, sx += x, sy += y, sxx += x * x, syy += y * y, sxy += x * y;
    }
    const double adjugate[3][3] = {{sxx * syy - sxy * sxy, sxy * sy - sx * syy, sx * sxy - sy * sxx},
                                   {sxy * sy - sx * syy, n * syy - sy * sy, sx * sy - n * sxy},
                                   {sx * sxy - sy * sxx, sx * sy - n * sxy, n * sxx - sx * sx}};
    const double determinant = n * adjugate[0][0] + sx * adjugate[0][1] + sy * adjugate[0][2];
    log(kLogInfo, "ts_calibrate: determinant : %f\n", determinant);
    if (std::abs(determinant) < kSmallestDeterminant) {
        log(kLogError, "ts_calibrate: determinant is too small : %f\n", determinant);
        return std::nullopt;
    }

    TouchCalibration calibration;
    auto constant = calibration.a.begin();
    for (const auto coordinate : {&GuiPoint::x, &GuiPoint::y}) {
        double terms[3]{};
        for (const auto& [onScreen, slot] : kCalibrationOrder) {
            const double share = InTouchFrame(onScreen).*coordinate / determinant;
            for (int term = 0; const auto& row : adjugate)
                terms[term++] += share * (row[0] + row[1] * readings[slot].x + row[2] * readings[slot].y);
        }
        log(kLogInfo, "%f %f %f\n", terms[0], terms[1], terms[2]);
        for (const double term : terms)
            *constant++ = static_cast<int32_t>(term * kScale);
    }
    *constant = kScale;
    return calibration;
}

std::vector<int> Sorted(std::span<const board::TouchSample> samples, int board::TouchSample::*coordinate) {
    std::vector<int> values;
    for (const board::TouchSample& sample : samples)
        values.push_back(sample.*coordinate);
    std::ranges::sort(values);
    return values;
}

}  // namespace

std::string TouchCalibration::Constants() const {
    return Format("%d %d %d %d %d %d %d", a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
}

std::string TouchCalibration::Pointercal() const {
    return Format("%d %d %d %d %d %d %d %d %d", a[1], a[2], a[0], a[4], a[5], a[3], a[6], board::kTouchWidth,
                  board::kTouchHeight);
}

GuiPoint MedianOf(std::span<const board::TouchSample> samples) {
    const std::vector<int> xs = Sorted(samples, &board::TouchSample::x), ys = Sorted(samples, &board::TouchSample::y);
    const size_t middle = samples.size() / 2;
    const auto meanAtMiddle = [&](const std::vector<int>& values) { return (values[middle - 1] + values[middle]) / 2; };
    return {samples.size() <= 3 ? xs[middle] : meanAtMiddle(xs), samples.size() == 1 ? ys[0] : meanAtMiddle(ys)};
}

std::optional<TouchCalibration> CheckCalibration(const TouchReadings& readings, const Logger& log) {
    const Axis x = Measure("x", readings, &GuiPoint::x, kTopRight, kBottomLeft);
    const Axis y = Measure("y", readings, &GuiPoint::y, kBottomLeft, kTopRight);
    LogShape(readings, x, y, log);
    if (const std::string fault = FindFault(x, y); !fault.empty()) {
        log(kLogError, "ts_calibrate: %s\n", fault.c_str());
        return std::nullopt;
    }
    log(kLogInfo, "ts_calibrate: valid check ok.\n");
    return Fit(readings, log);
}
