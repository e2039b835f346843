// The part of the simulated hardware that is read too often, or is too large, for a request: memory that dashsim shares
// with every program on its board.
#pragma once

#include <atomic>
#include <memory>

#include "platform/board/card.h"
#include "platform/board/clock.h"
#include "platform/board/display.h"
#include "platform/board/sim/scene.h"

namespace board::sim {

struct ClockState {
    double speed = 1;
    std::atomic<int64_t> hostOrigin;   // the host's monotonic time, in ns, at which the board's uptime was 0
    std::atomic<Duration> wallAtBoot;  // the time of day is this and the uptime
    std::atomic<bool> suspended;

    Instant Now() const;
};

struct CardState {
    std::atomic<uint32_t> mount;  // changes with every mounting; 0 while there is none
    std::atomic<FileSystem> type;
    std::atomic<int64_t> size, clusterSize;
    std::atomic<int64_t> knownFree;  // bytes that are free for certain; counted again when they run out
    std::atomic<bool> broken;
    std::atomic<Instant> stalledUntil;
};

struct RearCameraState {
    std::atomic<bool> connected, powered;

    bool GivesPicture() const { return connected && powered; }
};

// One program writes, dashsim reads. `version` is odd during a write.
struct Layer {
    std::atomic<uint32_t> version;
    Rect window;  // empty when hidden
    int order;
    Pixel pixels[kPanelWidth * kPanelHeight];

    void Store(std::span<const Pixel> picture, Rect where, int stackOrder);
};

inline constexpr int kGpioLines = 512;
inline constexpr int kVideoLayers = 8;

struct SharedState {
    ClockState clock;
    std::atomic<bool> gpio[kGpioLines];
    CardState card;
    RearCameraState rear;
    std::atomic<bool> microphoneOn;  // as the mixer has left it

    Layer interface;
    // A layer belongs to whoever holds a lock on the byte of its index in this file, so it is freed when they die.
    Layer video[kVideoLayers];

    int pictureWidth, pictureHeight;  // of both cameras; 0 for their own
    Scene scene;
};

struct Unmap {
    void operator()(SharedState* state) const;
};
using StateMapping = std::unique_ptr<SharedState, Unmap>;

StateMapping MapState(const Fd& file);
bool ClaimLayer(const Fd& file, int index);
bool IsLayerClaimed(const Fd& file, int index);

std::chrono::nanoseconds HostNow();

}  // namespace board::sim
