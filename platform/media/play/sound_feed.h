#pragma once

#include "platform/board/sound_stream.h"
#include "platform/media/play/track.h"

namespace media {

// Keeps the speaker supplied for one stretch of uninterrupted playing. One thread at a time.
class SoundFeed {
public:
    SoundFeed(Track& track, Duration start);

    // Has to be called every kFeedPeriod at least.
    void Feed(Duration position);
    static constexpr Duration kFeedPeriod = 100ms;

private:
    Track& m_track;
    std::optional<board::SoundStream> m_speaker;
    Duration m_fedUntil;
};

}  // namespace media
