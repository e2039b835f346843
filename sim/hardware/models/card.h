#pragma once

#include "sim/hardware/model.h"

namespace sim {

// The card and its controller. The files are those of a directory; the rest of what a card can be is played here.
class Card : public Model {
public:
    explicit Card(const Board& board);

    void OnPowerOff() override;

    // As the board's start-up does, and the bench before it.
    void MountIfPossible();

private:
    void AddController();
    void AddDiskCommands();
    void AddScenarioCommands();

    void SetInserted(bool inserted);
    Reply Mount(const std::string& fileSystem);
    void Unmount();
    void Reformat(const std::string& fileSystem, int64_t clusterSize);
    bool IsWritable() const { return m_condition == "good"; }

    const Board& m_board;
    board::sim::CardState& m_state;
    EventSource m_uevents;
    bool m_inserted = true;
    std::string m_fileSystem = "fat";
    std::string m_condition = "good";
    uint32_t m_mountings = 0;
};

}  // namespace sim
