// SHA-256 (FIPS 180-4), for the programs that must not link a library for it.
#pragma once

#include <array>

#include "common/record.h"

// One thread at a time.
class Sha256 {
public:
    using Digest = std::array<std::byte, 32>;

    Sha256();

    void Add(Bytes data);

    // Of all that was added so far.
    Digest Finish() const;

private:
    static constexpr size_t kBlockSize = 64;

    void Compress(const std::byte* block);

    std::array<uint32_t, 8> m_state;
    std::array<std::byte, kBlockSize> m_pending{};
    uint64_t m_length = 0;
};
