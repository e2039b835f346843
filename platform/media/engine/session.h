// What the engine's threads share from a start to its stop.
//
//     camera  -> Channel ----> Feed::packets -+
//     microphone -> SoundInput -> sound ------+-> CardWriter -> Recording -> Clip -> AviWriter
//     KVXBB_PutData ------------> texts ------+       ^
//     KVXBB_SetStatus ----------> Schedule -----------+
//
// Only the CardWriter's thread touches the card, and nothing to the left of it ever waits for that thread.
#pragma once

#include "platform/media/dewarp/dewarp_view.h"
#include "platform/media/engine/kvxbb_types.h"
#include "platform/media/engine/packet_ring.h"
#include "platform/os/guarded.h"

namespace media {

// Calls a callback that may be empty; then the result is its type's zero.
template <class Result, class... Parameters>
Result Call(const std::function<Result(Parameters...)>& callback, auto&&... arguments) {
    return callback ? callback(arguments...) : Result();
}

// Equal steps of uptime. Each camera's first frame in a step of its key-frame grid is a key frame, so the files of all
// cameras can begin and end at the same moment.
struct Grid {
    Duration step;

    Uptime Floor(Uptime time) const { return std::max(time, Uptime()) / step * step; }
    Uptime Ceiling(Uptime time) const { return Floor(time + step - 1us); }
};

// For work that is done less often than frames come.
class Every {
public:
    explicit Every(Duration interval) : m_grid{interval} {}

    // True for the first time that it is asked about in each interval.
    bool IsDue(Uptime time) { return std::exchange(m_last, m_grid.Floor(time)) != m_grid.Floor(time); }

private:
    Grid m_grid;
    Uptime m_last = kEndless;
};

// What can be changed for one camera while it runs.
struct ChannelControls {
    KvxbbWindow window;
    bool upsideDown = false;
    DewarpView view;

    int bitrate = 0;
    KvxbbIsp isp;
    decltype(KvxbbChannel::drawTuningText) drawTuningText;
    decltype(KvxbbChannel::drawFrameText) drawFrameText;

    KvxbbMotion motion;
    bool laneDeparture = false, stopAndGo = false;
    KvxbbAdas360 adas360;
    int regionX = 0, regionY = 0;
    Uptime outlineRegionUntil{};
};
using Controls = Guarded<std::array<ChannelControls, kChannels>>;

// What one camera has captured.
struct Feed {
    explicit Feed(const KvxbbChannel& channel);

    const KvxbbChannel setup;
    const int fps;  // of the packets
    const Grid keyFrames;

    PacketRing packets;
    Guarded<Size> size;     // of the packets' pictures
    Guarded<Frame> latest;  // for a still; empty while the camera is off
};

// Cameras take their own times to start. Their files begin when all have, or have had their chance, so that they play
// in step. Any thread.
class StartLine {
public:
    void WaitFor(int cameras);
    void Arrive();

    // Whether a frame of that time is to be recorded.
    bool IsBefore(Uptime time) const { return m_state.Load().go < time; }

private:
    struct State {
        int missing = 0;
        Uptime go = kEndless;
    };
    Guarded<State> m_state;
};

struct Session {
    Session(const KvxbbIdentity& who, const KvxbbMedia& media, const KvxbbRecordParam& parameters);

    // To the stop callback.
    void Report(KvxbbStopError error, const std::string& text) const;

    // The coarsest of the cameras' grids.
    Grid KeyFrames() const;

    const KvxbbIdentity identity;
    const KvxbbRecordParam param;
    const KvxbbAudio audio;
    const int userDataRate;

    std::deque<Feed> feeds;  // by channel
    PacketRing sound, texts;

    StartLine startLine;
    std::atomic<Uptime> liveOnlyUntil{};  // nothing is encoded before this
};

}  // namespace media
