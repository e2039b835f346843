// How each camera model looks for warnings, shows the video and sounds.
#pragma once

#include "common/record.h"
#include "platform/board/display.h"
#include "platform/board/image.h"
#include "platform/media/adas/adas_types.h"

namespace bench {

inline constexpr char kWarnreplayModule[] = "warnreplay";
inline constexpr int kFrontChannel = 0, kRearChannel = 1;

enum class Warning { LaneDeparture, ForwardCollision, FrontVehicleStart, TrafficLight, RearCollision };

struct Lens {
    bool dewarp = false;  // it needs a pan and a tilt
    float scale = 1.25;
    int cropRatio = 0;  // percent of each side; 0 for all of it
};

struct Model {
    std::string_view name;
    const char* resources;
    Warning lastWithSound;
    board::Size display;  // empty when there is none
    int rotation;
    Lens front;

    static const Model* Find(std::string_view name);

    Lens LensOf(int channel) const { return channel == kFrontChannel ? front : Lens(); }

    // Empty when the model has no sound for it.
    std::string SoundPath(Warning warning) const;
};

// The middle `ratio` percent of each side, rounded up to multiples of four.
board::Rect CropOf(board::Size picture, int ratio);

// The driver-assistance settings as some cameras leave them in their clips. The defaults are the replay's own.
struct [[gnu::packed]] AdasBlock {
    char mark[8]{};
    char model[16]{};
    uint8_t reserved1[70]{};
    uint16_t cropRatio = 0;
    uint8_t reserved2[108]{};
    int16_t pan = 0, tilt = 0;
    float scale = 0;
    uint8_t reserved3[4]{};
    uint8_t laneOn = 1, leftSensitivity = 3, rightSensitivity = 3;
    uint8_t reserved4[2]{};
    uint8_t laneSpeed = 30;
    uint8_t reserved5[6]{};
    uint8_t forwardOn = 1, forwardSensitivity = 3;
    uint8_t reserved6 = 0;
    uint8_t forwardSpeed = 30;
    uint8_t reserved7[6]{};
    uint8_t standstillOn = 1;
    uint8_t reserved8[15]{};
    uint8_t rearSensitivity = 5, rearSpeed = 30;
    uint8_t reserved9[128]{};

    AdasConfig ConfigFor(const Model& replayingModel) const;
};
RECORD_SIZE(AdasBlock, 384);
RECORD_OFFSET(AdasBlock, cropRatio, 94);
RECORD_OFFSET(AdasBlock, pan, 204);
RECORD_OFFSET(AdasBlock, laneOn, 216);
RECORD_OFFSET(AdasBlock, forwardOn, 228);
RECORD_OFFSET(AdasBlock, standstillOn, 238);
RECORD_OFFSET(AdasBlock, rearSensitivity, 254);

}  // namespace bench
