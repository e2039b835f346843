/*
 * Reads pictures into pooled frames, opening the camera when needed and closing it after a
 * failure, so that the next Read() starts over.
 */
#include "platform/media/camera/frame_source.h"

#include "platform/os/log.h"
#include "platform/os/trace.h"

namespace media {

void FrameSource::SetTuning(const std::vector<std::string>& paths) {
    // Can only clear the flag: repeating the same paths does not cancel a tuning that is still
    // due.
    m_tuned &= paths == m_tuning;
    m_tuning = paths;
}

Frame FrameSource::Read(const board::Event& interrupt) {
    if (!m_camera) {
        m_camera = board::Camera::Open(m_setup);
        m_tuned = false;
        if (!m_camera)
            return {};
    }
    if (!std::exchange(m_tuned, true))
        for (const std::string& path : m_tuning)
            if (!path.empty() && !m_camera->Tune(path))
                ZRL_TRACE(kTraceModule, kTraceError, "tuning with %s: %s", path.c_str(), ErrorText());

    Frame frame = m_pool.Take(m_camera->size());
    // Tells the reason when the pool gives no frame.
    errno = ENOMEM;
    const auto taken = frame ? m_camera->Read(frame.image(), board::Now() + kTimeout, interrupt) : std::nullopt;
    if (!taken) {
        const int error = errno;
        m_camera.reset();
        errno = error;
        return {};
    }
    // In microseconds, a picture stamped 4990 after one at 5000 becomes 5001.
    m_lastTime = std::max(taken->time_since_epoch(), m_lastTime + 1us);
    frame.SetTime(m_lastTime);
    return frame;
}

}  // namespace media
