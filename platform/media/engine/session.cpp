/*
 * Sets up what the threads of one run share: a feed for each camera, copies of the parameters, and
 * the moment from which frames are recorded. The start line is first told how many cameras to
 * expect, then each one arrives.
 */
#include "platform/media/engine/session.h"

#include "platform/os/trace.h"

namespace media {
namespace {

constexpr Duration kLongestWaitForCameras = 400ms;  // after a wake-up the first frames matter most

int EncodeFps(const KvxbbChannel& channel) {
    return channel.encodeFps > 0 ? std::min(channel.encodeFps, channel.captureFps) : channel.captureFps;
}

Duration KeyFrameInterval(const KvxbbChannel& channel) {
    // The group is counted in captured frames: 15 at 30 a second make a step of 500 ms.
    return channel.gop > 0 ? Duration(1s) * channel.gop / channel.captureFps : 1s;
}

}  // namespace

Feed::Feed(const KvxbbChannel& channel)
    : setup(channel), fps(EncodeFps(channel)), keyFrames{KeyFrameInterval(channel)} {}

void StartLine::WaitFor(int cameras) { m_state.Store({cameras, UptimeNow() + kLongestWaitForCameras}); }

void StartLine::Arrive() {
    m_state.With([](State& state) {
        // Only the arrival that brings the count to zero sets the time, and the minimum keeps the
        // limit: if the last camera comes after 600 ms, the start stays at 400 ms.
        if (--state.missing == 0)
            state.go = std::min(state.go, UptimeNow());
    });
}

Session::Session(const KvxbbIdentity& who, const KvxbbMedia& media, const KvxbbRecordParam& parameters)
    : identity(who), param(parameters), audio(media.audio), userDataRate(media.userDataRate) {
    for (const KvxbbChannel& channel : media.channels)
        feeds.emplace_back(channel);
}

void Session::Report(KvxbbStopError error, const std::string& text) const {
    ZRL_TRACE(kTraceModule, kTraceProgress, "error %d: %s", error, text.c_str());
    Call(param.onStop, error, text);
}

Grid Session::KeyFrames() const {
    // Needs at least one feed, as the maximum is dereferenced.
    return std::ranges::max_element(feeds, {}, [](const Feed& feed) { return feed.keyFrames.step; })->keyFrames;
}

}  // namespace media
