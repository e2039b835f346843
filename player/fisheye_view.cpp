/*
 * Works on a private copy of the view, m_info, and shows each change through
 * PLAYER_VP_SetPanoDewarp. PlayerFishEyeSetup fills the copy from the shared memory and has to run
 * before StartView, which reads it. A change of mode is written back at once, while moves stay in
 * the copy until PlayerFishEyeStore is called at their end.
 */
#include "player/fisheye_view.h"

#include "player/player_log.h"
#include "player/player_vp.h"

namespace {

// The view behind these is driver assistance's, and none of the player's business.
constexpr int kPlayerViews = kFishEyeAdasView;
constexpr int kFreeView = 4;

constexpr int kFullTurn = 360;
constexpr uint8_t kLeastZoom = 10, kMostZoom = 20;

// By zoom level: a narrower view can be tilted further before the lens's rim shows.
constexpr int kSingleTiltLimits[] = {46, 58, 60, 62, 64, 66, 67, 68, 69, 70, 71};
// Both tables have 11 entries, one for each zoom from kLeastZoom to kMostZoom. Changing those
// bounds means changing the tables.
constexpr int kSplitTiltLimits[] = {65, 73, 74, 75, 76, 77, 77, 77, 78, 78, 79};
constexpr int kWideTiltLimit = 90, kOtherTiltLimit = 54;

bool IsView(int index) { return index >= 0 && index < kPlayerViews; }

bool ShowsOneView(FishEyeMode mode) {
    return mode == FISHEYE_MODE_SINGLE || mode == FISHEYE_MODE_WIDE || mode == FISHEYE_MODE_NARROW;
}

// `zoom` must already lie between the bounds, because it becomes an index: in single mode, zoom 12
// reads entry 2 and gives 60.
int TiltLimit(FishEyeMode mode, uint8_t zoom) {
    switch (mode) {
    case FISHEYE_MODE_WIDE: return kWideTiltLimit;
    case FISHEYE_MODE_SINGLE: return kSingleTiltLimits[zoom - kLeastZoom];
    case FISHEYE_MODE_QUAD:
    case FISHEYE_MODE_DUAL: return kSplitTiltLimits[zoom - kLeastZoom];
    default: return kOtherTiltLimit;
    }
}

void Move(FishEyeView& view, const FishEyeMoveControl& control) {
    int64_t pan = view.pan, tilt = view.tilt;
    int zoom = view.zoom;
    switch (control.direction) {
    case FISHEYE_TILT_DOWN: tilt -= control.tilt; break;
    case FISHEYE_TILT_UP: tilt += control.tilt; break;
    // Pan wraps by one turn at most, so a step is expected to be under a full turn. Forward from
    // 350 by 20 gives 370, then 10; back from 10 by 10 gives 0, which becomes 360.
    case FISHEYE_PAN_FORWARD: pan += control.pan, pan -= pan > kFullTurn ? kFullTurn : 0; break;
    case FISHEYE_PAN_BACK: pan -= control.pan, pan += pan <= 0 ? kFullTurn : 0; break;
    case FISHEYE_ZOOM_IN: ++zoom; break;
    case FISHEYE_ZOOM_OUT: --zoom; break;
    }
    view.pan = static_cast<int32_t>(pan);
    // Zoom is bounded before tilt, whose limit depends on it. A zoom step can therefore tilt the
    // view: in single mode at zoom 11 and tilt 58, zooming out to 10 lowers the tilt to 46.
    view.zoom = std::clamp<int>(zoom, kLeastZoom, kMostZoom);
    view.tilt = static_cast<int32_t>(std::clamp<int64_t>(tilt, 0, TiltLimit(control.mode, view.zoom)));
}

}  // namespace

// The engine takes the view to show as the first of the record.
FishEyeInfo PlayerFishEye::Shown(FishEyeMode mode, int view) const {
    FishEyeInfo shown = m_info;
    shown.mode = mode;
    // The chosen view is put first in the copy alone, so m_info keeps its views in their places
    // for later moves and for storing.
    if (ShowsOneView(mode) && IsView(view)) {
        shown.view[0] = m_info.view[view];
        shown.SelectView(0);
    }
    return shown;
}

void PlayerFishEye::Apply(FishEyeMode mode, int view) const { PLAYER_VP_SetPanoDewarp(Shown(mode, view)); }

void PlayerFishEye::PlayerFishEyeSetup() {
    if (!m_shared) {
        PlayerDebug(kLogError, "[Error] PlayGetFishEyeMem NULL\n");
        PlayerDebug(kLogError, "Fisheye Value Mem read Fail\n");
        return;
    }
    const FishEyeInfo shared = m_shared->Load();
    const FishEyeView* view = shared.view;
    PlayerDebug(kLogDetail, "!!!mode(%d), p1(%d),p2(%d),p3(%d),p4(%d),t1(%d),t2(%d),t3(%d),t4(%d)!!!\n", shared.mode,
                view[0].pan, view[1].pan, view[2].pan, view[3].pan, view[0].tilt, view[1].tilt, view[2].tilt,
                view[3].tilt);

    // Clears the whole copy first. The driver-assistance view stays at its initial values here, as
    // PlayerFishEyeStore fetches it from the shared memory.
    m_info = {.mode = shared.mode};
    for (int i = 0; i < kPlayerViews; ++i)
        m_info.view[i] = {.pan = view[i].pan, .tilt = view[i].tilt, .zoom = view[i].zoom};
    m_info.SelectView(shared.SelectedView());
}

std::optional<FishEyeInfo> PlayerFishEye::StartView() const {
    if (!m_shared)
        return std::nullopt;
    return Shown(FishEyeMode{m_info.mode}, m_info.SelectedView());
}

void PlayerFishEye::Player360Mode(const FishEyeMoveControl& control) {
    // The view number counts only in the modes with one view; in the others it is ignored, and the
    // earlier selection stays.
    if (!m_shared || (ShowsOneView(control.mode) && !IsView(control.view)))
        return;
    if (ShowsOneView(control.mode))
        m_info.SelectView(control.view);
    m_info.mode = control.mode;
    Apply(control.mode, control.view);
    PlayerFishEyeStore();
}

void PlayerFishEye::PlayerFishEyeMove(const FishEyeMoveControl& control) {
    if (!m_shared || !IsView(control.view))
        return;
    Move(m_info.view[control.view], control);
    // In a mode with one view, moving a view other than kFreeView shows that mode but does not
    // make it the one to be stored.
    if (!ShowsOneView(control.mode) || control.view == kFreeView)
        m_info.mode = control.mode;
    Apply(control.mode, control.view);
}

void PlayerFishEye::PlayerFishEyeStore() const {
    if (!m_shared)
        return;
    FishEyeInfo info = m_info;
    // Taken fresh from the shared memory, so that storing the player's views does not undo what
    // was set for driver assistance.
    info.view[kFishEyeAdasView] = m_shared->Load().view[kFishEyeAdasView];
    m_shared->Store(info);
}
