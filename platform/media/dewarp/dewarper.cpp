/*
 * Turns a view into the text of a libavfilter graph and runs the frame through it. The circle view
 * is only scaled and padded; the other modes go through v360, twice where both halves are shown.
 * The text depends on nothing but the view and the size, so an unchanged view leads to the same
 * text and FilterGraph can keep its graph.
 */
#include "platform/media/dewarp/dewarper.h"

#include <cmath>

#include "common/text.h"

namespace media {
namespace {

constexpr char kLens[] = "v360=input=fisheye:ih_fov=200:iv_fov=200";

// From the roof, a pan is the bearing around the lens's axis and a tilt the angle from it.
constexpr int kAhead = 270, kBehind = 90;
constexpr int kPanoramaTilt = 55;

// On a wall, both count from this.
constexpr int kWallMiddle = 100;

struct Look {
    const char* projection;
    double degreesAcross;
    int pan, tilt;
};

// Brings an angle into -180 to 180, the range that v360 takes: 350 becomes -10.
int Wrapped(int degrees) { return static_cast<int>(std::remainder(degrees, 360)); }

std::string Orientation(const Look& look, int mount) {
    if (mount == kFishEyeMountWall)
        return Format("yaw=%d:pitch=%d", Wrapped(look.pan % 360 - kWallMiddle), Wrapped(look.tilt % 360 - kWallMiddle));
    // The roll comes first in rorder, so the picture is turned around the lens's axis before it is
    // tilted away from it. kAhead gives a roll of 0, kBehind one of 90 - 270 = -180.
    return Format("rorder=rpy:roll=%d:pitch=%d", Wrapped(look.pan % 360 - kAhead), Wrapped(look.tilt));
}

std::string Project(const Look& look, int mount, Size size) {
    constexpr double kMostDegreesDown = 90;
    // The degrees down follow the picture's shape up to the cap: at 1280x720, 120 across give 67.5
    // down, but 170 would give 95.6 and are cut to 90.
    const double degreesDown = std::min(look.degreesAcross * size.height / size.width, kMostDegreesDown);
    return Format("%s:output=%s:w=%d:h=%d:h_fov=%.1f:v_fov=%.1f:%s", kLens, look.projection, size.width, size.height,
                  look.degreesAcross, degreesDown, Orientation(look, mount).c_str());
}

std::string Half(int bearing, int mount, Size size) {
    constexpr double kDegrees = 170;
    constexpr int kWallSpread = 45;
    // On a wall the halves lie side by side, 85 degrees each: kAhead looks at 100 - 45 = 55, which
    // is a yaw of -45, and kBehind at a yaw of 45.
    if (mount == kFishEyeMountWall)
        return Project(
            {"cylindrical", kDegrees / 2, kWallMiddle + (bearing == kAhead ? -kWallSpread : kWallSpread), kWallMiddle},
            mount, size);
    return Project({"cylindrical", kDegrees, bearing, kPanoramaTilt}, mount, size);
}

std::string TwoHalves(int mount, Size each, const char* stack) {
    return Format("split[a][b];[a]%s[c];[b]%s[d];[c][d]%s", Half(kAhead, mount, each).c_str(),
                  Half(kBehind, mount, each).c_str(), stack);
}

std::string WholeCircle(Size size) {
    const int side = std::min(size.width, size.height);
    return Format("scale=%d:%d,pad=%d:%d:-1:-1", side, side, size.width, size.height);
}

std::string FiltersFor(const DewarpView& view, Size size) {
    const auto pointed = [&](double degrees) {
        // A zoom below 1 counts as 1; a zoom of 2 narrows 120 degrees to 60.
        return Project({"flat", degrees / std::max(1.0f, view.zoom), view.pan, view.tilt}, view.mount, size);
    };
    switch (view.mode) {
    case FISHEYE_MODE_CIRCLE: return WholeCircle(size);
    case FISHEYE_MODE_PANORAMA: return TwoHalves(view.mount, {size.width / 2, size.height}, "hstack");
    case FISHEYE_MODE_PANORAMA_SPLIT: return TwoHalves(view.mount, {size.width, size.height / 2}, "vstack");
    case FISHEYE_MODE_PANORAMA_FRONT: return Half(kAhead, view.mount, size);
    case FISHEYE_MODE_PANORAMA_CABIN: return Half(kBehind, view.mount, size);
    case FISHEYE_MODE_WIDE: return pointed(120);
    case FISHEYE_MODE_NARROW: return pointed(60);
    default: return pointed(90);
    }
}

}  // namespace

Frame Dewarper::Apply(const Frame& frame, const DewarpView& view, Size size) {
    if (!IsFisheye(frame.size()))
        return frame;
    if (size.empty())
        return {};
    // Halving can lose a pixel: a width of 641 gives two pictures of 320, and the last scale makes
    // 641 of their 640.
    return m_graph.Apply(frame,
                         FiltersFor(view, size) + Format(",scale=%d:%d,format=yuv420p", size.width, size.height));
}

}  // namespace media
