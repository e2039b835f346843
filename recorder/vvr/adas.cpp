#include "recorder/vvr/adas.h"

#include "common/product.h"
#include "recorder/adas_control.h"
#include "recorder/state.h"
#include "recorder/vvr/engine.h"

namespace {

constexpr int kFront = 0;
constexpr int kWarningSpeed = 50;  // km/h
constexpr int kLookedAtPercent = 80;
constexpr int kNormalSensitivity = 3, kKeenSensitivity = 5;

// A receiver's first speeds after it has found its satellites are not to be trusted.
constexpr board::Duration kSpeedSettled = 2s;

// By AdasCommand.
constexpr const char* kCommandNames[] = {"ALL_STOP", "LDWS_START", "LDWS_STOP", "STOPNGO_START", "STOPNGO_STOP"};

std::atomic<board::Instant> g_speedKnownSince = board::kNever;

// The front camera's frames keep the time.
std::optional<int> SpeedFor(int channel) {
    const UserDataRecord data = g_recorder.userData.Load();
    const bool known = data.status & USER_DATA_GPS;
    if (channel == kFront)
        g_speedKnownSince = known ? std::min(g_speedKnownSince.load(), board::Now()) : board::kNever;
    return known ? std::optional<int>(data.speed) : std::nullopt;
}

void Warn(const char* text, AdasCall call, int parameter = 0) {
    RECORD_VVR_Log(kLogError, YELLOW "%s" PLAIN "\n", text);
    RecordAdasCall(call, parameter);
}

void WarnWhileMoving(const AdasResult& result) {
    if (result.laneDeparture == ADAS_LANE_LEFT)
        Warn("LDWS: LEFT LANE WARNING!", ADAS_CALL_LDWS, ADAS_LANE_LEFT);
    if (result.laneDeparture == ADAS_LANE_RIGHT)
        Warn("LDWS: RIGHT LANE WARNING!", ADAS_CALL_LDWS, ADAS_LANE_RIGHT);
    if (result.forwardCollision) {
        RECORD_VVR_Log(kLogError, YELLOW "FCWS: FRONT COLLISION WARNING! (%d)" PLAIN "\n", result.forwardCollision);
        RecordAdasCall(ADAS_CALL_FCWS, 0);
    }
}

void WarnAtStandstill(const AdasResult& result) {
    if (result.trafficLight == ADAS_LIGHT_RED)
        RECORD_VVR_Log(kLogError, RED "TLDS: TRAFFIC LIGHT! (RED)" PLAIN "\n");
    if (result.trafficLight == ADAS_LIGHT_GREEN) {
        RECORD_VVR_Log(kLogError, GREEN "TLDS: TRAFFIC LIGHT! (GREEN)" PLAIN "\n");
        RecordAdasCall(ADAS_CALL_SIGNAL, ADAS_LIGHT_GREEN);
    }
    if (result.frontVehicleStart)
        Warn("FVSA: FRONT VEHICLE START!", ADAS_CALL_STOP_GO);
}

}  // namespace

AdasConfig RECORD_VVR_AdasParamInit(const DashCaptureInfo& info) {
    const AdasParam& param = info.adasParam;
    const auto on = [&](int bits) { return (info.adas & bits) != 0; };
    return {.model = kModel,
            .carType = param.stopngoDebug == ADAS_CAR_TYPE_SUV ? kAdasTallCar : kAdasCar,
            .cropRatio = kLookedAtPercent,
            .offsetX = param.ldwsRightAngle,
            .offsetY = param.ldwsLeftAngle,
            .laneDeparture = {on(ADAS_ENABLE_LDWS), (param.ldwsDebug >> 4) + 1, kWarningSpeed},
            .rightLaneSensitivity = (param.ldwsDebug & 0xf) + 1,
            .forwardCollision = {on(ADAS_ENABLE_FCWS), kNormalSensitivity, kWarningSpeed},
            .trafficLight = {on(ADAS_ENABLE_STOP_GO | ADAS_ENABLE_SIGNAL), kNormalSensitivity},
            .rearCollision = {on(ADAS_ENABLE_RCWS), kKeenSensitivity, kWarningSpeed}};
}

void RECORD_VVR_SetAdasStartStop(AdasCommand command) {
    RECORD_VVR_Log(kLogInfo, "RECORD_VVR_SetAdasStartStop ENCODER_ADS_%s type:%d\n", kCommandNames[command], command);
    CallEngine(KVXBB_AdasControl, KvxbbAdasControl{.laneDeparture = command == ENCODER_ADS_LDWS_START,
                                                   .stopAndGo = command == ENCODER_ADS_STOPNGO_START});
}

int RECORD_VVR_ExtAdasMoveRegion(int channel, int dx, int dy, bool reset, bool display) {
    if (channel >= kAdasCameras) {
        RECORD_VVR_Log(kLogError, "%s: Invalid EXT_ADAS region channel (%d)!\n", __func__, channel);
        return -1;
    }
    const KvxbbAdasRegion region{channel, dx, dy, reset && channel == kFront, display};
    if (CallEngine(KVXBB_AdasSetProperty, region) != 0) {
        RECORD_VVR_Log(kLogError, RED "AdasMoveRegion(-x+:%d, -y+:%d) Failed! (Range Over!)" PLAIN "\n", dx, dy);
        return -1;
    }
    RECORD_VVR_Log(kLogError, YELLOW "AdasMoveRegion(ch:%d, -x+:%d, -y+:%d, rst:%d, dsp:%d)" PLAIN "\n", channel, dx,
                   dy, region.reset, display);
    return 0;
}

AdasQuery RECORD_VVR_ExtAdasQuery(int channel) {
    const std::optional<int> speed = SpeedFor(channel);
    if (!RecordIsDriving())
        return {};
    const bool viewChanged = g_recorder.info.With([](DashCaptureInfo& info) {
        return info.recordStatus == RECORD_STATUS_LIVE && std::exchange(info.adasParam.offsetApplied, 0);
    });
    return {.run = speed.has_value(),
            .speedKnown = speed.has_value(),
            .speed = speed.value_or(0),
            .viewChanged = viewChanged};
}

void RECORD_VVR_ExtAdasCallback(int channel, const AdasResult& result) {
    const std::optional<int> speed = SpeedFor(channel);
    if (!result.hasResult || !speed || g_speedKnownSince.load() > board::Now() - kSpeedSettled)
        return;
    if (result.channel == kFront && *speed >= kWarningSpeed)
        WarnWhileMoving(result);
    else if (result.channel == kFront && *speed == 0)
        WarnAtStandstill(result);
    else if (result.channel != kFront && result.rearCollision && *speed >= kWarningSpeed)
        Warn("RCWS: REAR COLLISION WARNING!", ADAS_CALL_RCWS);
}

void RECORD_VVR_RawCallback(int channel, AdasLane lane) {
    if (!RecordIsDriving())
        return;
    const char* side = lane == ADAS_LANE_LEFT ? "LEFT" : lane == ADAS_LANE_RIGHT ? "RIGHT" : "ETC";
    RECORD_VVR_Log(kLogInfo, "RECORD_VVR_RawCallback. value:%s(%d), channel:%d\n", side, lane, channel);
    if (lane != ADAS_LANE_NONE)
        RecordAdasUpdate(lane == ADAS_LANE_LEFT ? ADAS_UPDATE_LANE_LEFT : ADAS_UPDATE_LANE_RIGHT, channel);
}
