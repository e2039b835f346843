#pragma once

#include "common/fisheye.h"

// The view state that dashview and dashreview share. Whole records go in and out under a lock. Any thread.
class FishEyeMemory {
public:
    explicit FishEyeMemory(std::string path) : m_path(std::move(path)) {}

    FishEyeInfo Load() const;
    void Store(const FishEyeInfo& info) const;

private:
    std::string m_path;
};

std::optional<FishEyeMemory> FishEyeSharedMemInit(const std::string& name = kFishEyeMemoryName);
