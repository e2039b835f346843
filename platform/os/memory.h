#pragma once

#include <vector>

#include "common/record.h"

// Bytes that one thread hands to another. They are freed with the block, so no handler can forget to.
using MemBlock = std::vector<std::byte>;

inline MemBlock bbMemAlloc(Bytes content) { return {content.begin(), content.end()}; }
inline MemBlock bbMemAlloc(std::string_view text) { return bbMemAlloc(std::as_bytes(std::span(text))); }

template <Record T>
requires(!std::is_convertible_v<T, std::string_view>) MemBlock bbMemAlloc(const T& record) {
    return bbMemAlloc(BytesOf(record));
}
