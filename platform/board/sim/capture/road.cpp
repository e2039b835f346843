// A straight road in perspective, made of filled rectangles: a frame costs little more than clearing it.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/board/sim/capture/source.h"

namespace board::sim {
namespace {

struct Colour {
    uint8_t y, u, v;
};

constexpr Colour Rgb(int red, int green, int blue) {
    return {static_cast<uint8_t>(16 + (66 * red + 129 * green + 25 * blue) / 256),
            static_cast<uint8_t>(128 + (-38 * red - 74 * green + 112 * blue) / 256),
            static_cast<uint8_t>(128 + (112 * red - 94 * green - 18 * blue) / 256)};
}

constexpr Colour kGrass[] = {Rgb(84, 132, 66), Rgb(78, 124, 62)};
constexpr Colour kAsphalt = Rgb(82, 84, 90), kPaint = Rgb(236, 236, 230);
constexpr Colour kTrunk = Rgb(86, 62, 42), kLeaves = Rgb(40, 92, 48);
constexpr Colour kDark = Rgb(22, 22, 26), kGlass = Rgb(52, 66, 82);
constexpr Colour kCoat = Rgb(250, 200, 30), kSkin = Rgb(232, 186, 150);
constexpr Colour kSteel = Rgb(120, 124, 128), kRedLamp = Rgb(255, 44, 32), kGreenLamp = Rgb(24, 240, 150);

// In metres. Sideways they count from the middle of our lane, and upwards from the road.
constexpr double kCameraHeight = 1.3;
constexpr double kLaneWidth = 3.5, kMarkWidth = 0.15, kRoadHalfWidth = 1.5 * kLaneWidth;
constexpr double kDashLength = 4, kDashPeriod = 10;
constexpr double kTreeSpacing = 24, kTreeLine = 9, kTreesInSight = 8;
constexpr double kVehicleGap = 22, kQueueGap = 7, kClosestGap = 5, kPasserByGap = 5;
constexpr double kLightGap = 15, kLightSideways = 2, kWidestDrift = 1.4;
constexpr double kMetresPerSecond = 60 / 3.6, kAcceleration = 2;

// In widths and in heights of the picture, so that every size shows the same.
constexpr double kFocalAcross = 0.6, kFocalDown = kFocalAcross * 16 / 9, kHorizon = 0.5;

// An upright rectangle of something that faces the camera.
struct Patch {
    double left, right, bottom, top;
    Colour colour;
};

constexpr Patch kTree[] = {{-0.2, 0.2, 0, 2, kTrunk},
                           {-1.6, 1.6, 2, 3.6, kLeaves},
                           {-1.1, 1.1, 3.6, 5, kLeaves},
                           {-0.5, 0.5, 5, 6.2, kLeaves}};
constexpr Patch kPerson[] = {{-0.2, -0.03, 0, 0.85, kDark},
                             {0.03, 0.2, 0, 0.85, kDark},
                             {-0.3, 0.3, 0.85, 1.5, kCoat},
                             {-0.11, 0.11, 1.5, 1.76, kSkin}};

constexpr std::array<Patch, 6> Vehicle(Colour body, Colour lamps) {
    return {{{-0.85, 0.85, 0, 0.3, kDark},
             {-0.9, 0.9, 0.3, 1, body},
             {-0.75, 0.75, 1, 1.5, body},
             {-0.65, 0.65, 1.03, 1.42, kGlass},
             {-0.85, -0.5, 0.72, 0.9, lamps},
             {0.5, 0.85, 0.72, 0.9, lamps}}};
}

// By CameraSide: the one ahead, and the one behind.
constexpr std::array<Patch, 6> kVehicles[] = {Vehicle(Rgb(206, 210, 216), Rgb(170, 24, 24)),
                                              Vehicle(Rgb(36, 78, 168), Rgb(255, 250, 214))};

// It hangs from a mast at the right of the road.
constexpr std::array<Patch, 5> TrafficLight(Light light) {
    return {{{3.9, 4.1, 0, 5, kSteel},
             {0, 4, 4.85, 5, kSteel},
             {-0.35, 0.35, 3.6, 5.2, kDark},
             {-0.2, 0.2, 4.7, 5.1, light == Light::Red ? kRedLamp : kGlass},
             {-0.2, 0.2, 3.7, 4.1, light == Light::Green ? kGreenLamp : kGlass}}};
}

// Smoothly from 0 to 1 and back, during the manoeuvre that is over then.
double Swell(Instant over, Instant time) {
    const double left = std::clamp((over - time) / (1.0 * kManoeuvreTime), 0.0, 1.0);
    return (1 - std::cos(2 * std::numbers::pi * left)) / 2;
}

double Phase(double position, double period) { return position - std::floor(position / period) * period; }

class Painter {
public:
    // The camera is `drift` to the right of the middle of the lane.
    Painter(const YuvImage& image, double drift) : m_image(image), m_drift(drift) {}

    void Sky() const {
        for (int y = 0; y < HorizonRow(); ++y) {
            const int haze = 100 * y / HorizonRow();
            Fill(0, m_image.size.width, y, Rgb(96 + haze, 150 + haze * 2 / 3, 222 + haze / 5));
        }
    }

    // `position` is how far along the road the camera stands.
    void Ground(double position) const {
        for (int y = HorizonRow(); y < m_image.size.height; ++y) {
            const double depth = kFocalDown * m_image.size.height * kCameraHeight / (y - HorizonRow() + 0.5);
            const auto strip = [&](double middle, double width, Colour colour) {
                Fill(Column(middle - width / 2, depth), Column(middle + width / 2, depth), y, colour);
            };
            const bool onDash = Phase(position + depth, kDashPeriod) < kDashLength;
            Fill(0, m_image.size.width, y, kGrass[onDash]);
            strip(0, 2 * kRoadHalfWidth + 1, kAsphalt);
            for (const int side : {-1, 1}) {
                strip(side * kRoadHalfWidth, kMarkWidth, kPaint);
                if (onDash)
                    strip(side * kLaneWidth / 2, kMarkWidth, kPaint);
            }
        }
    }

    void Thing(std::span<const Patch> patches, double sideways, double depth) const {
        for (const Patch& patch : patches)
            for (int y = Row(patch.top, depth); y < Row(patch.bottom, depth); ++y)
                Fill(Column(sideways + patch.left, depth), Column(sideways + patch.right, depth), y, patch.colour);
    }

private:
    static int Pixel(double fraction, int size) {
        return static_cast<int>(std::clamp(fraction, 0.0, 1.0) * size + 0.5);
    }
    int Column(double sideways, double depth) const {
        return Pixel(0.5 + kFocalAcross * (sideways - m_drift) / depth, m_image.size.width);
    }
    int Row(double height, double depth) const {
        return Pixel(kHorizon + kFocalDown * (kCameraHeight - height) / depth, m_image.size.height);
    }
    int HorizonRow() const { return Pixel(kHorizon, m_image.size.height); }

    void Fill(int left, int right, int y, Colour colour) const {
        std::memset(m_image.y.Row(y) + left, colour.y, right - left);
        if (y % 2 == 0) {
            std::memset(m_image.u.Row(y / 2) + left / 2, colour.u, right / 2 - left / 2);
            std::memset(m_image.v.Row(y / 2) + left / 2, colour.v, right / 2 - left / 2);
        }
    }

    const YuvImage m_image;
    const double m_drift;
};

class Road final : public Source {
public:
    Road(const Scene& scene, CameraSide side) : m_scene(scene), m_side(side) {}

    bool Draw(const YuvImage& into, Instant time) override {
        if (m_scene.driving && m_scene.traffic == Traffic::Flowing && m_drawn != kNever)
            m_position += Facing() * kMetresPerSecond * ((time - m_drawn) / 1.0s);
        m_drawn = time;

        // From the farthest to the nearest.
        const Painter painter(into,
                              Facing() * (m_scene.driftsLeft ? -1 : 1) * kWidestDrift * Swell(m_scene.driftOver, time));
        painter.Sky();
        painter.Ground(m_position);
        for (int tree = kTreesInSight; tree > 0; --tree)
            for (const int side : {-1, 1})
                painter.Thing(kTree, side * kTreeLine, tree * kTreeSpacing + 1 - Phase(m_position, kTreeSpacing));
        if (const Light light = m_scene.light; light != Light::None && m_side == kFrontCamera)
            painter.Thing(TrafficLight(light), kLightSideways, kLightGap);
        painter.Thing(kVehicles[m_side], 0, VehicleGap(time));
        if (const double left = (m_scene.views[m_side].passerByGone.load() - time) / (1.0 * kPasserByTime); left > 0)
            painter.Thing(kPerson, (0.5 - left) * (kPasserByGap / kFocalAcross + 1), kPasserByGap);
        return true;
    }

private:
    int Facing() const { return m_side == kFrontCamera ? 1 : -1; }

    double VehicleGap(Instant time) const {
        const Traffic traffic = m_scene.traffic;
        if (traffic == Traffic::Flowing)
            return std::lerp(kVehicleGap, kClosestGap, Swell(m_scene.views[m_side].closingInOver, time));
        if (traffic == Traffic::Stopped || m_side == kRearCamera)
            return kQueueGap;
        const double seconds = std::max<double>((time - m_scene.pulledAway.load()) / 1.0s, 0);
        return kQueueGap + kAcceleration * seconds * seconds / 2;
    }

    const Scene& m_scene;
    const CameraSide m_side;
    Instant m_drawn = kNever;
    double m_position = 0;  // in the direction in which the camera looks
};

}  // namespace

std::unique_ptr<Source> MakeRoad(const Scene& scene, CameraSide side) { return std::make_unique<Road>(scene, side); }

}  // namespace board::sim
