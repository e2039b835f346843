// The big-endian numbers and the nested boxes that an MP4 is made of (ISO/IEC 14496-12).
#pragma once

#include <vector>

#include "common/avi_layout.h"

class BigEndian32 {
public:
    constexpr BigEndian32(uint32_t value = 0) : m_stored(__builtin_bswap32(value)) {}
    constexpr operator uint32_t() const { return __builtin_bswap32(m_stored); }

private:
    uint32_t m_stored;
};

struct BoxHeader {
    BigEndian32 size;  // with the header
    FourCC type;
};
RECORD_SIZE(BoxHeader, 8);

// Builds boxes in memory. The calls chain.
class BoxWriter {
public:
    BoxWriter& Raw(Bytes data) {
        std::ranges::copy(data, std::back_inserter(m_bytes));
        return *this;
    }
    BoxWriter& U8(uint32_t value) { return Raw(BytesOf(static_cast<uint8_t>(value))); }
    BoxWriter& U16(uint32_t value) { return U8(value >> 8).U8(value); }
    BoxWriter& U32(uint32_t value) { return Raw(BytesOf(BigEndian32(value))); }
    BoxWriter& Tag(FourCC tag) { return Raw(BytesOf(tag)); }
    BoxWriter& Zeros(size_t count) {
        m_bytes.resize(m_bytes.size() + count);
        return *this;
    }

    // `fill()` writes what the box holds.
    BoxWriter& Box(FourCC type, auto fill) {
        const size_t start = m_bytes.size();
        U32(0).Tag(type);
        fill();
        const BigEndian32 size(m_bytes.size() - start);
        std::memcpy(&m_bytes[start], &size, sizeof size);
        return *this;
    }

    // A box that starts with version 0 and flags.
    BoxWriter& FullBox(FourCC type, uint32_t flags, auto fill) {
        return Box(type, [&] { U32(flags), fill(); });
    }

    Bytes bytes() const { return m_bytes; }

private:
    std::vector<std::byte> m_bytes;
};
