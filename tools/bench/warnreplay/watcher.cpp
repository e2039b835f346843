/*
 * Runs each frame through the driver assistance engine and turns its result into printed lines and
 * at most one sound. The frame's time picks the speed that goes in with it, so frames must arrive
 * in clip order. Sounds play on threads of their own, so frames go on while one is heard.
 */
#include "tools/bench/warnreplay/watcher.h"

#include "common/text.h"
#include "platform/board/sound.h"
#include "platform/os/log.h"
#include "platform/os/trace.h"
#include "tools/bench/skeleton.h"

namespace bench {
namespace {

// Prints each warning, and returns the one that is to sound.
std::optional<Warning> Announce(const AdasResult& result) {
    // Each raised warning overwrites the one before, so the order of the calls below is the
    // priority, lowest first. With a rear and a forward collision in one result, both are printed
    // and the forward one sounds.
    std::optional<Warning> last;
    const auto tell = [&](bool raised, Warning warning, const std::string& text) {
        if (!raised)
            return;
        Print("%s%s" PLAIN "\n", warning == Warning::TrafficLight ? GREEN : YELLOW, text.c_str());
        last = warning;
    };
    tell(result.rearCollision, Warning::RearCollision, "BCWS: BACK COLLISION WARNING!");
    tell(result.laneDeparture == ADAS_LANE_LEFT, Warning::LaneDeparture, "LDWS: LEFT LANE WARNING!");
    tell(result.laneDeparture == ADAS_LANE_RIGHT, Warning::LaneDeparture, "LDWS: RIGHT LANE WARNING!");
    tell(result.forwardCollision, Warning::ForwardCollision,
         Format("FCWS: FRONT COLLISION WARNING! (%d)", result.forwardCollision));
    tell(result.trafficLight == ADAS_LIGHT_GREEN, Warning::TrafficLight, "TLDS: TRAFFIC LIGHT! (GREEN)");
    tell(result.frontVehicleStart, Warning::FrontVehicleStart, "FVSA: FRONT VEHICLE START!");
    return last;
}

void warntask(const std::string& path) {
    if (!board::PlayWav(path, &StopFlag()))
        ZRL_TRACE(kWarnreplayModule, kTraceError, "%s: %s", path.c_str(), ErrorText());
}

}  // namespace

// The model is held by reference and must outlive the watcher.
Watcher::Watcher(const Model& model, int channel, const AdasConfig& config, SpeedTrack speeds)
    : m_model(model),
      m_channel(channel),
      m_speeds(std::move(speeds)),
      m_engine(ZRL_AdasNew({.camera = channel}, config), ZRL_AdasFree) {}

void Watcher::warnreplay_extadascb(const media::Frame& frame) {
    const ZRL_AdasParam param{m_channel, frame, true, m_speeds.SpeedAt(frame.time())};
    AdasResult result;
    if (ZRL_AdasRun(m_engine.get(), param, result) == 0 || !result.hasResult)
        return;
    if (const auto warning = Announce(result))
        Sound(*warning);
}

void Watcher::Sound(Warning warning) {
    // The future has to be kept: one from std::async waits in its destructor, so dropping it here
    // would hold up the frames until the sound ends.
    if (const std::string path = m_model.SoundPath(warning); !path.empty())
        m_sounds.push_back(std::async(std::launch::async, warntask, path));
}

}  // namespace bench
