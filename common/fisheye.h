// The state of the 360-degree view, and the commands that move it.
#pragma once

#include "common/record.h"

enum FishEyeMode : int32_t {
    FISHEYE_MODE_SINGLE = 0,
    FISHEYE_MODE_QUAD = 4,
    FISHEYE_MODE_PAN_TILT = 5,
    FISHEYE_MODE_ADAS = 6,  // the view in which driver assistance looks
    FISHEYE_MODE_WIDE = 9,
    FISHEYE_MODE_NARROW = 11,
    FISHEYE_MODE_DUAL = 12,

    // Those that the CH key steps through.
    FISHEYE_MODE_PANORAMA = 30,
    FISHEYE_MODE_PANORAMA_FRONT = 31,
    FISHEYE_MODE_PANORAMA_SPLIT = 32,
    FISHEYE_MODE_PANORAMA_CABIN = 33,
    FISHEYE_MODE_CIRCLE = 34,
};

// The order in which a key steps through them, on the live view and in playback.
inline constexpr FishEyeMode kDewarpRound[] = {FISHEYE_MODE_PANORAMA, FISHEYE_MODE_PANORAMA_SPLIT,
                                               FISHEYE_MODE_PANORAMA_FRONT, FISHEYE_MODE_PANORAMA_CABIN,
                                               FISHEYE_MODE_CIRCLE};

inline constexpr int kFishEyeViews = 6;
inline constexpr int kFishEyeAdasView = 5;
inline constexpr uint8_t kFishEyeMountWall = 1;
inline constexpr char kFishEyeMemoryName[] = "BBFisheye";

// Every byte is a field: a copy then carries them all, and an entry that a program only passes on keeps its value.
struct FishEyeView {
    uint8_t index = 0;  // only in view 0, where it names the selected view
    uint8_t padding1[3]{};
    int32_t pan = 0;  // degrees
    int32_t tilt = 0;
    uint8_t zoom = 0;  // tenths: 10 to 20
    uint8_t extra[2]{};
    uint8_t padding2 = 0;
};

struct FishEyeInfo {
    uint8_t mode = 0;  // FishEyeMode
    uint8_t mount = 0;
    uint8_t reserved[6]{};
    FishEyeView view[kFishEyeViews];

    uint8_t SelectedView() const { return view[0].index; }
    void SelectView(uint8_t index) { view[0].index = index; }
};
RECORD_SIZE(FishEyeInfo, 104);
static_assert(std::has_unique_object_representations_v<FishEyeInfo>, "no byte of it may be left out of a copy");
RECORD_OFFSET(FishEyeInfo, view[0].pan, 12);
RECORD_OFFSET(FishEyeInfo, view[5].zoom, 100);

// IPC_MSG_ID_DASHCAPTURE_FISHEYE_SETTING
struct FishEyeSetting {
    FishEyeInfo info;
    int32_t frontIndex = 0;
};
RECORD_SIZE(FishEyeSetting, 108);

// A negative direction ends a move.
enum FishEyeDirection : int32_t {
    FISHEYE_TILT_DOWN = 1,
    FISHEYE_TILT_UP = 2,
    FISHEYE_PAN_FORWARD = 4,
    FISHEYE_PAN_BACK = 8,
    FISHEYE_ZOOM_IN = 17,
    FISHEYE_ZOOM_OUT = 34,
};

struct FishEyeMoveControl {
    int32_t view = 0;
    int32_t pan = 0;  // a step, or with `end` the value
    int32_t tilt = 0;
    int32_t reserved1[4]{};
    FishEyeMode mode{};
    FishEyeDirection direction{};
    int32_t reserved2 = 0;
    int32_t end = 0;  // of a move; on a change of mode: save it
};
RECORD_SIZE(FishEyeMoveControl, 44);
RECORD_OFFSET(FishEyeMoveControl, mode, 28);
