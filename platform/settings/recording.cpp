/*
 * Derives the recorder's parameters from the settings: picture sizes, frame rates, bitrates, file
 * lengths and sizes, and the shares of the card. The results are built afresh at each call from
 * stored values and the constants here. Per-channel arrays hold the front camera at index 0 and
 * the rear ones after it. File sizes follow from the bitrates, so GetRecordFixedSize() starts from
 * GetRecordVideoBitrateValue(). CheckOverwriteSdStatus() joins the room left in the folders with
 * the overwrite switches.
 */
#include "platform/settings/recording.h"

#include "platform/settings/preferences.h"

namespace {

constexpr int kFront = 0;
constexpr int kFps = 30;

struct Size {
    int width, height;
};
constexpr Size kFrontSizes[] = {{2560, 1440}, {1920, 1080}};
constexpr Size kRearSize = {1920, 1080};

struct Quality {
    int front, rear;
};
constexpr Quality kQualities[] = {{5'000'000, 3'500'000}, {7'000'000, 5'000'000}, {10'000'000, 7'000'000}};

// A time-lapse keeps the key frame of each second.
constexpr int kTimelapsePlayFps = 15;
constexpr int kTimelapseFileMs = 300'000;

constexpr int kDriveFileMs = 60'000;
constexpr Durations::Around kEventFileMs = {10'000, 10'000};

constexpr int kMiB = 1 << 20;
constexpr int kStillSize = 2 * kMiB;
constexpr int kStills = 50;

// Percent of the card. Continuous park recordings share the drive folder, and park events the event folder.
struct Shares {
    int drive, event, manual;
};
// Indexed by SETTING_ID_MEMORY_ASSIGN; each row adds up to 100.
constexpr Shares kShares[] = {{70, 20, 10}, {50, 35, 15}, {55, 40, 5}, {100, 0, 0}};

// A file starts up to a second early, at a key frame, and the encoder overshoots in busy scenes.
int FileSize(int videoBitrate, int milliseconds) {
    constexpr int kSoundAndTextBitrate = 300'000;
    constexpr double kHeadroom = 1.2;
    // Two seconds are added to the length. For 5,000,000 bit/s and 60,000 ms this is 662,500
    // bytes/s * 62 s * 1.2 = 49,290,000 bytes, just over 47 MiB, so the file gets 48.
    const double bytes = (videoBitrate + kSoundAndTextBitrate) / 8.0 * (milliseconds / 1000.0 + 2) * kHeadroom;
    // The division drops the started MiB and the 1 restores it; an exact multiple gets one MiB
    // more than it needs.
    return (static_cast<int>(bytes) / kMiB + 1) * kMiB;
}

// The fold runs one fill for each array. They are taken by reference, so the caller's structure is
// what changes.
void SetAllChannels(int value, auto&... fields) { (std::ranges::fill(fields, value), ...); }

}  // namespace

int GetParkTypeValue() {
    const ParkType type = GetParkEventType();
    return type == PARK_TYPE_TIMELAPSE || type == PARK_TYPE_RADAR_TIMELAPSE;
}

int GetParkModeValue() {
    const ParkType type = GetParkEventType();
    // Time-lapse, impact-only and continuous types give 1, and so would a new ParkType unless it
    // is named here.
    return type != PARK_TYPE_MOTION && type != PARK_TYPE_RADAR_MOTION;
}

SensorSettings GetSensorSettingValue() { return {static_cast<uint8_t>(GetSettingValue(SETTING_ID_NIGHT_VISION))}; }

Resolutions GetCameraResolution() {
    Resolutions sizes;
    for (int channel = 0; channel < kChannels; ++channel) {
        const Size size = channel == kFront ? kFrontSizes[GetSettingValue(SETTING_ID_REC_RESOLUTION)] : kRearSize;
        // Capture, drive and park recording share one size per channel, and only the front
        // camera's can be chosen.
        sizes.captureWidth[channel] = sizes.driveEncWidth[channel] = sizes.parkEncWidth[channel] = size.width;
        sizes.captureHeight[channel] = sizes.driveEncHeight[channel] = sizes.parkEncHeight[channel] = size.height;
    }
    return sizes;
}

FrameRates GetFPSValues() {
    FrameRates rates;
    SetAllChannels(kFps, rates.driveCapFPS, rates.parkCapFPS, rates.driveEncFPS, rates.parkEncFPS);
    return rates;
}

TimelapseInfo GetTimelapseValues() {
    TimelapseInfo info{.timelapseDrive = static_cast<uint8_t>(GetDriveTypeValue()),
                       .timelapsePark = static_cast<uint8_t>(GetParkTypeValue()),
                       .timelapseDriveDuration = kTimelapseFileMs / 1000,
                       .timelapseParkDuration = kTimelapseFileMs / 1000};
    // A GOP as long as the frame rate gives one key frame a second, which is the frame that a
    // time-lapse keeps. Changing one without the other would change that pace.
    SetAllChannels(kFps, info.timelapseDriveCapFPS, info.timelapseParkCapFPS, info.timelapseDriveEncFPS,
                   info.timelapseParkEncFPS, info.timelapseDriveGOP, info.timelapseParkGOP);
    SetAllChannels(kTimelapsePlayFps, info.timelapseDrivePlayFPS, info.timelapseParkPlayFPS);
    return info;
}

MotionInfo GetMotionThresoldValue() {
    // 0 turns detection off; a value above 0 turns it on and is also handed over as the parameter.
    // The one rear setting serves all rear channels.
    const int front = GetSettingValue(SETTING_ID_EVT_FRONT_MOTION);
    const int rear = GetSettingValue(SETTING_ID_EVT_REAR_MOTION);
    MotionInfo motion{.frontMotionSense = front > 0, .frontMotionParam = {front}, .rearMotionEnable = rear > 0};
    std::ranges::fill(motion.rearMotionSense, rear > 0);
    std::ranges::fill(motion.rearMotionParam, MotionParam{rear});
    return motion;
}

Bitrates GetRecordVideoBitrateValue() {
    const Quality quality = kQualities[GetSettingValue(SETTING_ID_REC_BITRATE)];
    return {quality.front, quality.rear, quality.front, quality.rear};
}

RecordFixedSize GetRecordFixedSize() {
    const Bitrates bitrates = GetRecordVideoBitrateValue();
    FixedSizes sizes;
    for (int channel = 0; channel < kChannels; ++channel) {
        const int bitrate = channel == kFront ? bitrates.driveFrontBitrate : bitrates.driveRearBitrate;
        sizes.fixedDrv[channel] = FileSize(bitrate, kDriveFileMs);
        // These are sized for the 10 s before and 10 s after an event: at 5,000,000 bit/s that
        // makes 17 MiB, against 48 MiB for a drive file.
        sizes.fixedEvt[channel] = sizes.fixedPark[channel] = sizes.fixedUser[channel] = sizes.fixedParkEvt[channel] =
            FileSize(bitrate, kEventFileMs.before + kEventFileMs.after);
        sizes.fixedJpeg[channel] = kStillSize;
    }
    return {sizes,
            {kDriveFileMs, kTimelapseFileMs, kEventFileMs, kTimelapseFileMs, kEventFileMs, kEventFileMs, kEventFileMs}};
}

std::array<SdRatio, kCards> GetMemorySpaceAssignRatio() {
    const Shares shares = kShares[GetSettingValue(SETTING_ID_MEMORY_ASSIGN)];
    // A share of 0 also switches its folder off. With {100, 0, 0} the event and manual folders are
    // off and the event stills drop to 0, while the 50 user stills stay.
    const bool events = shares.event > 0;
    const SdRatio firstCard{.ratioDrive = shares.drive,
                            .ratioEvent = shares.event,
                            .ratioManual = shares.manual,
                            .numEventJpeg = events ? kStills : 0,
                            .numUserJpeg = kStills,
                            .infEnable = true,
                            .evtEnable = events,
                            .parkEnable = true,
                            .userEnable = shares.manual > 0,
                            .ejpegEnable = events,
                            .ujpegEnable = true};
    // Only the first card gets shares; the second keeps the defaults of SdRatio.
    return {firstCard, SdRatio{}};
}

int GetOverWriteValue(OverwriteKind kind) {
    switch (kind) {
    case OVERWRITE_DRIVE: return GetSettingValue(SETTING_ID_OVERWRITE_DRIVE);
    case OVERWRITE_EVENT: return GetSettingValue(SETTING_ID_OVERWRITE_EVENT);
    case OVERWRITE_PARK: return GetSettingValue(SETTING_ID_OVERWRITE_PARK);
    case OVERWRITE_PARK_EVENT: return GetSettingValue(SETTING_ID_OVERWRITE_PARK_EVENT);
    case OVERWRITE_MANUAL: return GetSettingValue(SETTING_ID_OVERWRITE_MANUAL);
    }
    // A kind outside the enum counts as one that may not be overwritten.
    return 0;
}

int CheckOverwriteSdStatus(const FileDataRecord& roomLeft, RecordMode mode) {
    const auto bitIfFull = [](int room, OverwriteKind kind, SdFullBit bit) {
        // A full folder is reported only while its overwrite switch is off, since otherwise old
        // files can make room.
        return room == 0 && !GetOverWriteValue(kind) ? bit : 0;
    };
    const int driveFull = bitIfFull(roomLeft.drive, OVERWRITE_DRIVE, SD_FULL_DRIVE);
    // While parked, this value decides both event bits. With no room and both event switches off,
    // the result has SD_FULL_EVENT and SD_FULL_PARK_EVENT; with only OVERWRITE_PARK_EVENT on, just
    // SD_FULL_PARK_EVENT; with OVERWRITE_EVENT on, neither.
    const int eventFull = bitIfFull(roomLeft.event, OVERWRITE_EVENT, SD_FULL_EVENT);
    if (mode != RECORD_MODE_PARK)
        return driveFull | eventFull | bitIfFull(roomLeft.manual, OVERWRITE_MANUAL, SD_FULL_MANUAL);

    // SD_FULL_EVENT ends the park period; SD_FULL_PARK_EVENT alone only refuses its events.
    return driveFull | (eventFull ? SD_FULL_PARK_EVENT : 0) | (GetOverWriteValue(OVERWRITE_PARK_EVENT) ? 0 : eventFull);
}
