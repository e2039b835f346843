#pragma once

#include "platform/os/fisheye_memory.h"

// The player's copy of the 360-degree view, which it shares with dashview. Without the shared memory the view is left
// alone. Only on the IPC thread.
class PlayerFishEye {
public:
    explicit PlayerFishEye(std::optional<FishEyeMemory> shared) : m_shared(std::move(shared)) {}

    // Takes up the view that dashview keeps, for the clip about to play.
    void PlayerFishEyeSetup();
    // That view as the engine takes it. Nothing without the shared memory.
    std::optional<FishEyeInfo> StartView() const;
    void Player360Mode(const FishEyeMoveControl& control);
    void PlayerFishEyeMove(const FishEyeMoveControl& control);
    void PlayerFishEyeStore() const;

private:
    FishEyeInfo Shown(FishEyeMode mode, int view) const;
    void Apply(FishEyeMode mode, int view) const;

    const std::optional<FishEyeMemory> m_shared;
    FishEyeInfo m_info;
};
