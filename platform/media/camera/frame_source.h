#pragma once

#include "platform/board/camera.h"
#include "platform/media/frame/frame.h"

namespace media {

// A camera's pictures as I420 frames, each timed later than the one before. One thread at a time.
class FrameSource {
public:
    // A camera that is silent for this long has failed.
    static constexpr Duration kTimeout = 3s;

    explicit FrameSource(board::CameraSetup setup) : m_setup(std::move(setup)) {}

    // Opens the camera when it is not open. An empty frame, with errno set, when that fails, when the camera does, or
    // when `interrupt` is set; the camera is then closed.
    Frame Read(const board::Event& interrupt);

    // Tuning files for the image processor, in this order. They are handed over before the next frame, and again
    // whenever the camera is opened; empty paths are skipped.
    void SetTuning(const std::vector<std::string>& paths);

private:
    const board::CameraSetup m_setup;
    std::unique_ptr<board::Camera> m_camera;
    std::vector<std::string> m_tuning;
    bool m_tuned = false;
    FramePool m_pool;
    Duration m_lastTime{};
};

}  // namespace media
