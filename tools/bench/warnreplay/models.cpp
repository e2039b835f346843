#include "tools/bench/warnreplay/models.h"

#include "common/text.h"

namespace bench {
namespace {

constexpr Warning kAllSounds = Warning::RearCollision;

constexpr Model kModels[] = {
    {"TMV415QE", "tarno_854x480", Warning::FrontVehicleStart, {854, 480}, 270, {.dewarp = true}},
    {"K-57T", "orvantis_320x240", kAllSounds, {320, 240}, 90, {.dewarp = true, .scale = 1.5, .cropRatio = 80}},
    {"K-58T", "orvantis_320x240", kAllSounds, {320, 240}, 90, {.cropRatio = 67}},
    {"L-740N", "orvantis_320x240", kAllSounds, {320, 240}, 90, {.cropRatio = 67}},
    {"L-7400", "orvantis_320x240", kAllSounds, {320, 240}, 90, {.cropRatio = 67}},
    {"HX4", "tarno_wifi_no_lcd", kAllSounds, {}, 0, {.dewarp = true, .scale = 1.5}},
    {"HX480", "tarno_wifi_no_lcd", kAllSounds, {}, 0, {.dewarp = true, .scale = 1.5}},
};

// In the order of Warning.
constexpr const char* kSounds[] = {"ldws", "fcws", "stop_go", "traffic", "rcws"};

}  // namespace

const Model* Model::Find(std::string_view name) {
    const Model* model = std::ranges::find(kModels, name, &Model::name);
    return model == std::end(kModels) ? nullptr : model;
}

std::string Model::SoundPath(Warning warning) const {
    if (warning > lastWithSound)
        return "";
    return Format("/mnt/blackbox/res/%s/wav/%s.wav", resources, kSounds[static_cast<int>(warning)]);
}

board::Rect CropOf(board::Size picture, int ratio) {
    constexpr int kStep = 4;
    const auto part = [ratio](int side) {
        return ratio == 0 ? side : (ratio * side / 100 + kStep - 1) / kStep * kStep;
    };
    const int width = part(picture.width), height = part(picture.height);
    return {(picture.width - width) / 2, (picture.height - height) / 2, width, height};
}

AdasConfig AdasBlock::ConfigFor(const Model& replayingModel) const {
    return {.model = std::string(replayingModel.name),
            .cropRatio = cropRatio,
            .laneDeparture = {laneOn != 0, leftSensitivity, laneSpeed},
            .rightLaneSensitivity = rightSensitivity,
            .forwardCollision = {forwardOn != 0, forwardSensitivity, forwardSpeed},
            .trafficLight = {standstillOn != 0},
            .rearCollision = {true, rearSensitivity, rearSpeed}};
}

}  // namespace bench
