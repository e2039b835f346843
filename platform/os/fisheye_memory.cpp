#include "platform/os/fisheye_memory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/board/fd.h"
#include "platform/board/system.h"

namespace {

// The lock goes with the descriptor, also when its holder is killed.
board::Fd OpenLocked(const std::string& path) {
    board::Fd memory = board::Fd::Open(path, O_RDWR | O_CREAT, 0600);
    TEMP_FAILURE_RETRY(flock(memory.get(), LOCK_EX));
    return memory;
}

}  // namespace

FishEyeInfo FishEyeMemory::Load() const {
    FishEyeInfo info;
    return OpenLocked(m_path).ReadAt(0, std::as_writable_bytes(std::span(&info, 1))) ? info : FishEyeInfo{};
}

void FishEyeMemory::Store(const FishEyeInfo& info) const { OpenLocked(m_path).WriteAt(0, BytesOf(info)); }

std::optional<FishEyeMemory> FishEyeSharedMemInit(const std::string& name) {
    board::Require();
    const std::string path = "/dev/shm/" + name;
    return OpenLocked(path) ? std::optional(FishEyeMemory(path)) : std::nullopt;
}
