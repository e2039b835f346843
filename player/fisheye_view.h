#pragma once

#include "platform/os/fisheye_memory.h"

// The player's copy of the 360-degree view, which it shares with dashview. Without the shared memory the view is left
// alone. Only on the IPC thread.
class PlayerFishEye {
public:
    explicit PlayerFishEye(std::optional<FishEyeMemory> shared) : m_shared(std::move(shared)) {}

    void PlayerFishEyeSetup();
    void Player360Mode(const FishEyeMoveControl& control);
    void PlayerFishEyeMove(const FishEyeMoveControl& control);
    void PlayerFishEyeStore() const;

private:
    void Apply(FishEyeMode mode, int view) const;

    const std::optional<FishEyeMemory> m_shared;
    FishEyeInfo m_info;
};
