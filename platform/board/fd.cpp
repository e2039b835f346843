#include "platform/board/fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace board {
namespace {

// Repeats `transfer(bytes done so far)` until `size` bytes are done.
bool TransferAll(size_t size, auto transfer) {
    for (size_t done = 0; done < size;) {
        const ssize_t count = TEMP_FAILURE_RETRY(transfer(done));
        if (count <= 0)
            return false;
        done += count;
    }
    return true;
}

}  // namespace

Fd::~Fd() {
    if (m_fd < 0)
        return;
    const int callersError = errno;
    close(m_fd);
    errno = callersError;
}

Fd Fd::Open(const std::string& path, int flags, int mode) {
    return Fd(TEMP_FAILURE_RETRY(open(path.c_str(), flags | O_CLOEXEC, mode)));
}

ptrdiff_t Fd::Read(std::span<std::byte> into) const { return TEMP_FAILURE_RETRY(read(m_fd, into.data(), into.size())); }

std::optional<std::string> Fd::ReadToEnd() const {
    std::string text;
    char block[4096];
    ptrdiff_t count;
    while ((count = Read(std::as_writable_bytes(std::span(block)))) > 0)
        text.append(block, count);
    if (count < 0)
        return std::nullopt;
    return text;
}

std::optional<int64_t> Fd::Size() const {
    struct stat status;
    if (fstat(m_fd, &status) != 0)
        return std::nullopt;
    return status.st_size;
}

bool Fd::ReadAt(int64_t offset, std::span<std::byte> into) const {
    return TransferAll(into.size(),
                       [&](size_t done) { return pread(m_fd, into.data() + done, into.size() - done, offset + done); });
}

bool Fd::Write(Bytes data) const {
    return TransferAll(data.size(), [&](size_t done) { return write(m_fd, data.data() + done, data.size() - done); });
}

bool Fd::WriteAt(int64_t offset, Bytes data) const {
    return TransferAll(
        data.size(), [&](size_t done) { return pwrite(m_fd, data.data() + done, data.size() - done, offset + done); });
}

Pipe Pipe::Make() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return {};
    return {Fd(ends[0]), Fd(ends[1])};
}

}  // namespace board
