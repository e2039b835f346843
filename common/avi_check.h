// Whether a recording is finished, and whether it is as the camera left it.
#pragma once

#include <functional>

#include "common/avi_layout.h"

// Fills all of `into` from the file, or returns false: what ReadAt() of an Fd or a CardFile does.
using FileReader = std::function<bool(int64_t offset, std::span<std::byte> into)>;

template <Record T>
std::optional<T> ReadRecord(const FileReader& read, int64_t offset) {
    T record;
    if (offset < 0 || !read(offset, std::as_writable_bytes(std::span(&record, 1))))
        return std::nullopt;
    return record;
}

// The good-file rule: the RIFF size ends with a trailer, and that names `path`. Anything else is a damaged recording.
bool IsGoodAvi(const FileReader& read, std::string_view path);

enum class AviIntegrity {
    Intact,
    Altered,   // the media differs from its digest, or part of it is missing
    NoDigest,  // unfinished, repaired, or not one of our recordings
};

// Reads all of the media.
AviIntegrity CheckAviDigest(const FileReader& read);
