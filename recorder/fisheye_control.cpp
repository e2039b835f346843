#include "recorder/fisheye_control.h"

#include "recorder/reports.h"
#include "recorder/vvr/recording.h"

namespace {

constexpr int kMinZoom = 10, kMaxZoom = 20, kMaxZoomStep = 40;
constexpr int kFullTurn = 360;
constexpr int kSaveMode = 1;  // in `end`

// By zoom, from kMinZoom: a narrower view can tilt further before it leaves the picture.
constexpr int kSingleTiltLimits[] = {57, 58, 60, 62, 64, 66, 67, 68, 69, 70, 71};
constexpr int kSplitTiltLimits[] = {71, 73, 74, 75, 76, 77, 77, 77, 78, 78, 79};

struct Range {
    int low, high;

    bool Holds(int value) const { return value >= low && value <= high; }
    int Clamp(int value) const { return std::clamp(value, low, high); }
};

Range TiltRange(int mode, int zoom) {
    switch (mode) {
    case FISHEYE_MODE_WIDE: return {0, 90};
    case FISHEYE_MODE_ADAS: return {41, 62};
    case FISHEYE_MODE_SINGLE: return {0, kSingleTiltLimits[zoom - kMinZoom]};
    case FISHEYE_MODE_QUAD:
    case FISHEYE_MODE_DUAL: return {0, kSplitTiltLimits[zoom - kMinZoom]};
    default: return {0, 54};
    }
}

// On a wall the view stays inside a diamond.
constexpr Range kWallWindow = {50, 150};
constexpr Range kWallEdge = {90, 110};
constexpr int kWallCentre = 90;

// `outside` has left the window. Beyond its high edge, `other` flips to the far end of the edge's range.
void ClampToWallEdge(int32_t& outside, int32_t& other) {
    if (outside < kWallWindow.low)
        other = kWallEdge.Clamp(other);
    else
        other = other > kWallEdge.low ? kWallEdge.low : kWallEdge.high;
    outside = kWallWindow.Clamp(outside);
}

void ClampOnWall(FishEyeView& view) {
    if (!kWallWindow.Holds(view.pan))
        return ClampToWallEdge(view.pan, view.tilt);
    if (!kWallWindow.Holds(view.tilt))
        return ClampToWallEdge(view.tilt, view.pan);
    const int offCentre = std::abs(view.pan - kWallCentre);
    const int highest = kWallWindow.high - offCentre;
    view.tilt = view.tilt > highest ? highest : std::max(view.tilt, kWallWindow.low + offCentre);
}

int32_t Saturate(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

bool NamesAView(const FishEyeMoveControl& command) { return command.view >= 0 && command.view < kFishEyeViews; }

bool ShowsOneView(int mode) {
    return mode == FISHEYE_MODE_SINGLE || mode == FISHEYE_MODE_WIDE || mode == FISHEYE_MODE_NARROW;
}

void ShowView(int mode, uint8_t mount, FishEyeView view) {
    view.index = 0;
    RECORD_VVR_SetDewarp({.mode = static_cast<uint8_t>(mode), .mount = mount, .view = {view}});
}

void ShowAdasView(const FishEyeInfo& info) {
    const FishEyeView& view = info.view[kFishEyeAdasView];
    ShowView(FISHEYE_MODE_ADAS, info.mount, {.pan = view.pan, .tilt = view.tilt, .zoom = kMinZoom});
}

void SelectMode(FishEyeInfo& info, const FishEyeMoveControl& command) {
    info.mode = static_cast<uint8_t>(command.mode);
    if (ShowsOneView(command.mode))
        info.SelectView(static_cast<uint8_t>(command.view));
}

void ShowMode(const FishEyeInfo& info, const FishEyeMoveControl& command) {
    if (ShowsOneView(command.mode))
        ShowView(command.mode, info.mount, info.view[command.view]);
    else
        RECORD_VVR_SetDewarp(info);
}

void ClampPlainViews(FishEyeInfo& info, int mode) {
    for (int view = 0; view < kFishEyeAdasView; ++view)
        FishEyeClampView(info, view, mode);
}

// Returns the state that the change has left.
FishEyeInfo Change(auto change) {
    return g_recorder.fishEye.With([&](FishEyeInfo& info) {
        change(info);
        return info;
    });
}

}  // namespace

void FishEyeClampView(FishEyeInfo& info, int index, int mode) {
    FishEyeView& view = info.view[index];
    view.zoom = std::clamp<uint8_t>(view.zoom, kMinZoom, kMaxZoom);
    if (info.mount == kFishEyeMountWall)
        ClampOnWall(view);
    else
        view.tilt = TiltRange(mode, view.zoom).Clamp(view.tilt);
}

void FishEyeStepView(FishEyeInfo& info, const FishEyeMoveControl& command) {
    FishEyeView& view = info.view[command.view];
    const bool wraps = info.mount != kFishEyeMountWall;
    const int64_t forward = int64_t{view.pan} + command.pan, back = int64_t{view.pan} - command.pan;
    switch (command.direction) {
    case FISHEYE_TILT_DOWN: view.tilt = Saturate(int64_t{view.tilt} - command.tilt); break;
    case FISHEYE_TILT_UP: view.tilt = Saturate(int64_t{view.tilt} + command.tilt); break;
    case FISHEYE_PAN_FORWARD: view.pan = Saturate(wraps && forward > kFullTurn ? forward - kFullTurn : forward); break;
    case FISHEYE_PAN_BACK: view.pan = Saturate(wraps && back <= 0 ? back + kFullTurn : back); break;
    case FISHEYE_ZOOM_IN: view.zoom += view.zoom < kMaxZoomStep; break;
    case FISHEYE_ZOOM_OUT: view.zoom -= view.zoom > kMinZoom; break;
    }
}

void RecordFishEyeMoveControl(const FishEyeMoveControl& command) {
    if (!NamesAView(command))
        return;
    const auto clampAdasView = [](FishEyeInfo& info) { FishEyeClampView(info, kFishEyeAdasView, FISHEYE_MODE_ADAS); };
    if (command.end) {
        if (command.direction < 0)
            ShowView(FISHEYE_MODE_ADAS, Change(clampAdasView).mount, {.pan = command.pan, .tilt = command.tilt});
        return;
    }

    Change([&](FishEyeInfo& info) { FishEyeStepView(info, command); });
    if (command.mode == FISHEYE_MODE_ADAS)
        return ShowAdasView(Change(clampAdasView));

    const FishEyeInfo moved = Change([&](FishEyeInfo& info) {
        FishEyeClampView(info, command.view, command.mode);
        SelectMode(info, command);
    });
    ShowMode(moved, command);
    RecordSendFishEyeInfo(IPC_MSG_ID_DASHHUB_FISHEYE_MOVE_POINT_SAVE);
}

void RecordFishEyeMoveEnd(const FishEyeMoveControl& command) {
    if (!NamesAView(command))
        return;
    Change([&](FishEyeInfo& info) {
        info.view[command.view].pan = command.pan;
        info.view[command.view].tilt = command.tilt;
    });
    RecordSendFishEyeInfo(IPC_MSG_ID_DASHHUB_FISHEYE_MOVE_POINT_SAVE);
}

// The stored views are not clamped: a mode with tight limits must not move them for the others.
void RecordFishEyeModeChange(const FishEyeMoveControl& command) {
    if (!NamesAView(command))
        return;
    if (command.mode == FISHEYE_MODE_ADAS) {
        if (command.end == kSaveMode)
            return RecordSendFishEyeInfo(IPC_MSG_ID_DASHHUB_FISHEYE_ADAS_SAVE);
        FishEyeInfo shown = g_recorder.fishEye.Load();
        FishEyeClampView(shown, kFishEyeAdasView, FISHEYE_MODE_ADAS);
        return ShowAdasView(shown);
    }

    FishEyeInfo shown = Change([&](FishEyeInfo& info) { SelectMode(info, command); });
    ClampPlainViews(shown, command.mode);
    ShowMode(shown, command);
    if (command.end == kSaveMode)
        RecordSendFishEyeInfo(IPC_MSG_ID_DASHHUB_FISHEYE_MOVE_POINT_SAVE);
}

void RecordFishEyeApply() {
    const FishEyeInfo info = Change([](FishEyeInfo& stored) {
        FishEyeClampView(stored, kFishEyeAdasView, FISHEYE_MODE_ADAS);
        ClampPlainViews(stored, stored.mode);
    });
    RECORD_VVR_Set360Adas(info.view[kFishEyeAdasView]);
    if (info.mode == FISHEYE_MODE_SINGLE)
        ShowView(info.mode, info.mount, info.view[0]);
    else
        RECORD_VVR_SetDewarp(info);
}
