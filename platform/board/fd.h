#pragma once

#include <string>
#include <utility>

#include "common/record.h"

namespace board {

// Owns a file descriptor. The calls retry when a signal interrupts them and leave errno set when they fail.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    Fd(Fd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Fd& operator=(Fd other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    ~Fd();

    // open(2); the descriptor is not inherited by other programs.
    static Fd Open(const std::string& path, int flags, int mode = 0644);

    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }

    // One read(2): the number of bytes, 0 at the end, -1 on failure.
    ptrdiff_t Read(std::span<std::byte> into) const;
    std::optional<std::string> ReadToEnd() const;
    std::optional<int64_t> Size() const;

    // All of the bytes, or false.
    bool ReadAt(int64_t offset, std::span<std::byte> into) const;
    bool Write(Bytes data) const;
    bool Write(std::string_view text) const { return Write(std::as_bytes(std::span(text))); }
    bool WriteAt(int64_t offset, Bytes data) const;

private:
    int m_fd = -1;
};

struct Pipe {
    Fd readEnd, writeEnd;

    static Pipe Make();
};

}  // namespace board
