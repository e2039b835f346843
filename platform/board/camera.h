// The cameras: /dev/video0 is the front one and /dev/video2 the rear one. Link `board_capture`.
#pragma once

#include <memory>

#include "platform/board/image.h"
#include "platform/board/wait.h"

namespace board {

struct CameraSetup {
    std::string device;
    Size size;
    int fps = 30;
    int buffers = 6;  // frames that wait for a slow reader; further ones are dropped
    int input = 0;    // negative: as it stands
    bool wdr = false;
};

// It streams for as long as it lives. One thread at a time. The calls leave errno set when they fail.
class Camera {
public:
    static std::unique_ptr<Camera> Open(const CameraSetup& setup);
    virtual ~Camera() = default;

    // Of its pictures, which need not be what was asked for.
    virtual Size size() const = 0;

    // Fills `into` with the next picture, and returns when that was taken. Fails with ETIMEDOUT at the deadline, and
    // when `interrupt` is set.
    virtual std::optional<Instant> Read(const YuvImage& into, Instant deadline, const Event& interrupt) = 0;

    // Hands a tuning file to the image processor.
    virtual bool Tune(const std::string& path) = 0;
};

}  // namespace board
