#pragma once

#include <future>
#include <list>

#include "platform/media/adas/zrl_adas.h"
#include "tools/bench/warnreplay/models.h"
#include "tools/bench/warnreplay/speed_track.h"

namespace bench {

// Shows one clip's frames to driver assistance, and prints and sounds its warnings. One thread at a time; each sound
// has a thread of its own, which the destructor waits for.
class Watcher {
public:
    Watcher(const Model& model, int channel, const AdasConfig& config, SpeedTrack speeds);

    void warnreplay_extadascb(const media::Frame& frame);

private:
    void Sound(Warning warning);

    const Model& m_model;
    const int m_channel;
    SpeedTrack m_speeds;
    const std::unique_ptr<ZRL_Adas, decltype(&ZRL_AdasFree)> m_engine;
    std::list<std::future<void>> m_sounds;
};

}  // namespace bench
