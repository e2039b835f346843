// Where a simulated camera's pictures come from.
#pragma once

#include <memory>
#include <string>

#include "platform/board/image.h"
#include "platform/board/sim/scene.h"

namespace board::sim {

// One thread at a time.
class Source {
public:
    virtual ~Source() = default;

    // The picture at `time`, which never goes back.
    virtual bool Draw(const YuvImage& into, Instant time) = 0;
};

std::unique_ptr<Source> MakeRoad(const Scene& scene, CameraSide side);

// Null when the file holds no video.
std::unique_ptr<Source> OpenLoopedVideo(const std::string& path);

// Why a camera could not loop the file, in a few words such as "holds no video"; empty when it could.
std::string WhyUnplayable(const std::string& path);

}  // namespace board::sim
