// What driver assistance is told, and what it answers. Its cameras are 0, the front, and 1, the first rear one.
#pragma once

#include <algorithm>
#include <string>

inline constexpr int kAdasFront = 0, kAdasRear = 1, kAdasCameras = 2;
inline constexpr int kAdasCar = 1, kAdasTallCar = 2;
inline constexpr int kAdasCollisionNear = 1, kAdasCollisionUrgent = 2;

struct AdasFunction {
    bool on = false;
    int sensitivity = 3;     // 1 (dull) to 5 (keen)
    int speedThreshold = 0;  // km/h; under it the function's warnings are of no use
};

namespace media {

// A value for each sensitivity.
struct BySensitivity {
    static constexpr int kDullest = 1, kKeenest = 5;
    double values[kKeenest];

    double operator[](int sensitivity) const { return values[std::clamp(sensitivity, kDullest, kKeenest) - kDullest]; }
};

}  // namespace media

struct AdasConfig {
    std::string model;
    int carType = kAdasCar;        // or kAdasTallCar
    int cropRatio = 0;             // the middle of the picture that is looked at, in percent; 0 for all of it
    int offsetX = 0, offsetY = 0;  // of the front camera's region
    AdasFunction laneDeparture;
    int rightLaneSensitivity = 3;  // the keener of the two holds for both sides, as the menu sets only this one
    AdasFunction forwardCollision;
    AdasFunction trafficLight;  // and the start of the vehicle ahead
    AdasFunction rearCollision;
};

// What the analysis has to know about the vehicle, frame by frame.
struct AdasQuery {
    bool run = false;
    bool speedKnown = false;
    int speed = 0;             // km/h
    bool viewChanged = false;  // what was learnt from earlier frames is void
};

enum AdasLane : int { ADAS_LANE_NONE = 0, ADAS_LANE_LEFT = 1, ADAS_LANE_RIGHT = 2 };
enum AdasLight : int { ADAS_LIGHT_NONE = 0, ADAS_LIGHT_RED = 1, ADAS_LIGHT_GREEN = 2 };

struct AdasResult {
    int channel = 0;
    bool hasResult = false;  // one of the warnings is raised
    AdasLane laneDeparture = ADAS_LANE_NONE;
    int forwardCollision = 0;  // its level
    int frontVehicleStart = 0;
    AdasLight trafficLight = ADAS_LIGHT_NONE;
    int rearCollision = 0;
    int processingMs = 0;
};
