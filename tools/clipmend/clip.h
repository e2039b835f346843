#pragma once

#include "common/avi_check.h"
#include "platform/board/fd.h"

// Of all streams together: more than an hour of footage holds. A file with more was not written by a camera, and keeps
// only these, so that it cannot take all of the memory.
inline constexpr size_t kMostSamples = 1 << 18;

// The open recording, and what may be done to it.
struct Clip {
    std::string path;
    board::Fd file;
    int64_t size = 0;  // before the repair
    bool testOnly = false;
    bool cutTail = false;  // in place of covering what follows the repaired part

    FileReader reader() const {
        return [this](int64_t offset, std::span<std::byte> into) { return file.ReadAt(offset, into); };
    }

    template <Record T>
    std::optional<T> Read(int64_t offset) const {
        return ReadRecord<T>(reader(), offset);
    }

    template <Record T>
    bool Write(int64_t offset, const T& record) const {
        return file.WriteAt(offset, BytesOf(record));
    }

    // A repair calls it before its last write, the one that declares the file sound.
    bool Sync() const;
};
