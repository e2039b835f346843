#pragma once

#include "platform/media/engine/session.h"
#include "platform/os/worker.h"

namespace media {

// The thread that fills the session's sound ring, for as long as the object lives. Without a microphone the files get
// silence.
class SoundInput {
public:
    // The dump callback is called while `peek` is set.
    SoundInput(Session& session, const std::atomic<bool>& peek);

    bool IsRunning() const { return m_worker.IsRunning(); }

private:
    void Run();
    void Listen();

    Session& m_session;
    const std::atomic<bool>& m_peek;
    Worker m_worker;
};

// Cuts one file's sound from the ring, a frame's worth for each frame.
//
// An AVI has no times: sound and picture stay in step only while their amounts do. So where the camera has dropped
// frames, or the two clocks have drifted apart, the sound jumps to where the picture is.
class SoundTrack {
public:
    static constexpr Duration kTolerance = 25ms;

    SoundTrack(const Session& session, int fps) : m_session(session), m_fps(fps) {}

    // All the sound is there for the frames before this.
    Uptime ReadyUntil() const;

    MemBlock ForFrameAt(Uptime time);

private:
    const Session& m_session;
    const int m_fps;
    int64_t m_frames = 0;
    std::optional<int64_t> m_position;  // of the next sample, counted from power-on
};

}  // namespace media
