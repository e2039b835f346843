// What every record that crosses a process or reaches a file is made of.
//
// Such a record is little-endian, has fixed-width fields and the same layout on the host and on the board. One that
// was received holds whatever its sender wrote: its enumerations can have any value and its texts no terminator.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

static_assert(std::endian::native == std::endian::little);

#define RECORD_SIZE(type, size) static_assert(sizeof(type) == (size) && std::is_trivially_copyable_v<type>)
#define RECORD_OFFSET(type, field, offset) static_assert(offsetof(type, field) == (offset))

using Bytes = std::span<const std::byte>;

template <class T>
concept Record = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> && !std::is_convertible_v<T, Bytes>;

template <Record T>
Bytes BytesOf(const T& record) {
    return std::as_bytes(std::span(&record, 1));
}

// The record at the start of `bytes`; nothing when they are too few.
template <Record T>
std::optional<T> RecordFrom(Bytes bytes) {
    if (bytes.size() < sizeof(T))
        return std::nullopt;
    T record;
    std::memcpy(&record, bytes.data(), sizeof(T));
    return record;
}

// The text in `bytes`, up to its terminator or their end.
inline std::string TextFrom(Bytes bytes) {
    const auto end = std::find(bytes.begin(), bytes.end(), std::byte{0});
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<size_t>(end - bytes.begin())};
}

// A text field of N bytes.
template <size_t N>
struct FixedText {
    char chars[N]{};

    // Keeps as much as fits before the terminator.
    FixedText& operator=(std::string_view text) {
        std::fill(std::copy_n(text.begin(), std::min(text.size(), N - 1), chars), std::end(chars), '\0');
        return *this;
    }
    std::string str() const { return TextFrom(BytesOf(chars)); }
    bool empty() const { return chars[0] == '\0'; }
};
