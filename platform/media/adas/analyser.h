#pragma once

#include "platform/media/adas/adas_types.h"
#include "platform/media/frame/frame.h"

namespace media {

// Looks for what the driver should be warned of in one camera's pictures. One thread at a time.
class Analyser {
public:
    // It is given the region that it is to watch as an I420 frame of this size, this often.
    static constexpr Size kPictureSize{320, 180};
    static constexpr Duration kInterval = 100ms;

    // Null when none of the functions that are on looks through that camera.
    static std::unique_ptr<Analyser> Make(int camera, const AdasConfig& config);
    virtual ~Analyser() = default;

    virtual AdasResult Look(const Frame& picture, const AdasQuery& vehicle) = 0;
};

}  // namespace media
