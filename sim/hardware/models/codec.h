#pragma once

#include "sim/hardware/model.h"

namespace sim {

// The audio codec's mixer, and the speaker, which tells on the console what it plays.
class Codec : public Model {
public:
    explicit Codec(const Board& board);

    // `control` is "playback volume", "capture switch" or the like.
    int Value(const std::string& element, const std::string& control) const;

    void OnPowerOff() override { Reset(); }

private:
    struct Control {
        int value, highest;
    };

    void Reset();
    Reply Amixer(const Words& words);
    void WireMicrophone();

    const Board& m_board;
    std::map<std::string, std::map<std::string, Control>> m_elements;
};

}  // namespace sim
