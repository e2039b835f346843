#include "platform/media/engine/kvxbb.h"

#include "platform/media/engine/record_engine.h"

using media::ChannelControls;

namespace {

constexpr int kFront = 0;
constexpr board::Duration kRegionOutlineTime = 5s;

std::unique_ptr<media::RecordEngine> g_engine;

bool IsValid(KVXBB_Handle handle) { return handle && handle == g_engine.get(); }

template <class... Parameters>
int Forward(KVXBB_Handle handle, int (media::RecordEngine::*call)(Parameters...), const auto&... arguments) {
    return IsValid(handle) ? (handle->*call)(arguments...) : -EINVAL;
}

// Calls `change(controls, channel)` for every channel, as one change.
int ChangeAll(KVXBB_Handle handle, auto change) {
    if (!IsValid(handle))
        return -EINVAL;
    handle->controls().With([&](auto& channels) {
        for (int channel = 0; channel < kChannels; ++channel)
            change(channels[channel], channel);
    });
    return 0;
}

int Change(KVXBB_Handle handle, int channel, auto change) {
    if (!IsValid(handle) || channel < 0 || channel >= kChannels)
        return -EINVAL;
    handle->controls().With([&](auto& channels) { change(channels[channel]); });
    return 0;
}

bool IsWithin(int value, int limit) { return value >= -limit && value <= limit; }

}  // namespace

KVXBB_Handle KVXBB_Init(const KvxbbIdentity& identity) {
    if (!g_engine)
        g_engine = std::make_unique<media::RecordEngine>(identity);
    return g_engine.get();
}

int KVXBB_Deinit(KVXBB_Handle handle) {
    const int result = KVXBB_Stop(handle);
    if (IsValid(handle))
        g_engine.reset();
    return result;
}

int KVXBB_SetMedia(KVXBB_Handle handle, const KvxbbMedia& media) {
    return Forward(handle, &media::RecordEngine::SetMedia, media);
}

int KVXBB_Start(KVXBB_Handle handle, const KvxbbRecordParam& param) {
    return Forward(handle, &media::RecordEngine::Start, param);
}

int KVXBB_Stop(KVXBB_Handle handle, int) { return Forward(handle, &media::RecordEngine::Stop); }
int KVXBB_Pause(KVXBB_Handle handle) { return Forward(handle, &media::RecordEngine::Pause); }
int KVXBB_Resume(KVXBB_Handle handle) { return Forward(handle, &media::RecordEngine::Resume); }

int KVXBB_SetStatus(KVXBB_Handle handle, RecordType status) {
    return Forward(handle, &media::RecordEngine::SetStatus, status);
}

int KVXBB_SetSeamless(KVXBB_Handle handle, bool seamless) {
    return Forward(handle, &media::RecordEngine::SetSeamless, seamless);
}

int KVXBB_CaptureJpeg(KVXBB_Handle handle, RecordType type) {
    return Forward(handle, &media::RecordEngine::CaptureJpeg, type);
}

int KVXBB_PutData(KVXBB_Handle handle, Bytes sample) { return Forward(handle, &media::RecordEngine::PutData, sample); }
int KVXBB_PeekAudio(KVXBB_Handle handle, bool on) { return Forward(handle, &media::RecordEngine::PeekAudio, on); }

int KVXBB_SetDisplay(KVXBB_Handle handle, std::span<const KvxbbWindow> windows) {
    return ChangeAll(handle, [&](ChannelControls& controls, int channel) {
        const auto window = std::ranges::find(windows, channel, &KvxbbWindow::channel);
        controls.window = window == windows.end() ? KvxbbWindow() : *window;
    });
}

int KVXBB_SetDisplayReverse(KVXBB_Handle handle, bool turn) {
    return ChangeAll(handle,
                     [&](ChannelControls& controls, int) { controls.upsideDown = turn && !controls.upsideDown; });
}

int KVXBB_SetDewarp(KVXBB_Handle handle, int channel, const DewarpView& view) {
    return Change(handle, channel, [&](ChannelControls& controls) { controls.view = view; });
}

// Only the front camera has an image processor.
int KVXBB_SetISP(KVXBB_Handle handle, const KvxbbIsp& isp) {
    return Change(handle, kFront, [&](ChannelControls& controls) { controls.isp = isp; });
}

int KVXBB_SetVBitRate(KVXBB_Handle handle, int channel, int bitrate) {
    if (bitrate <= 0)
        return -EINVAL;
    return Change(handle, channel, [&](ChannelControls& controls) { controls.bitrate = bitrate; });
}

int KVXBB_AdasControl(KVXBB_Handle handle, const KvxbbAdasControl& control) {
    return ChangeAll(handle, [&](ChannelControls& controls, int channel) {
        controls.motion = control.motion[channel];
        controls.laneDeparture = control.laneDeparture;
        controls.stopAndGo = control.stopAndGo;
    });
}

int KVXBB_Adas360Control(KVXBB_Handle handle, const KvxbbAdas360& view) {
    return Change(handle, kFront, [&](ChannelControls& controls) { controls.adas360 = view; });
}

int KVXBB_AdasSetProperty(KVXBB_Handle handle, const KvxbbAdasRegion& region) {
    const int dx = region.reset ? 0 : region.dx, dy = region.reset ? 0 : region.dy;
    if (region.channel >= kAdasCameras || !IsWithin(dx, media::Assistance::kMostOffsetX) ||
        !IsWithin(dy, media::Assistance::kMostOffsetY))
        return -ERANGE;
    return Change(handle, region.channel, [&](ChannelControls& controls) {
        controls.regionX = dx;
        controls.regionY = dy;
        controls.outlineRegionUntil = region.display ? media::UptimeNow() + kRegionOutlineTime : media::Uptime();
    });
}
