/*
 * Implements the memory that programs share with dashsim: mapping it, reading its clock, writing
 * its layers and claiming them. Clock and layers work without a lock, by a repeated read and a
 * version count. Ownership of a video layer is a lock on one byte of the mapped file.
 */
#include "platform/board/sim/shared_state.h"

#include <fcntl.h>
#include <sys/mman.h>

namespace board::sim {
namespace {

// Leaves the pid at 0, as locks of an open file description require.
struct flock LockOn(int index) {
    return {.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = index, .l_len = 1};
}

}  // namespace

std::chrono::nanoseconds HostNow() { return std::chrono::steady_clock::now().time_since_epoch(); }

Instant ClockState::Now() const {
    // A suspend moves the origin, and can fall between the two readings.
    for (;;) {
        const int64_t origin = hostOrigin;
        const auto elapsed = HostNow() - std::chrono::nanoseconds(origin);
        // An unchanged origin shows that both readings belong together; otherwise they are taken
        // again. At speed 2, 3 s since the origin on the host are 6 s of uptime.
        if (origin == hostOrigin)
            return Instant(std::chrono::floor<Duration>(elapsed * speed));
    }
}

// The version goes from 4 to 5, then to 6. Setting the low bit instead of adding 1 also copes with
// a writer that died halfway: 5 stays 5, then becomes 6. The picture must not exceed the panel's
// pixel count, which callers check.
void Layer::Store(std::span<const Pixel> picture, Rect where, int stackOrder) {
    version |= 1;
    window = where;
    order = stackOrder;
    std::ranges::copy(picture, pixels);
    ++version;
}

StateMapping MapState(const Fd& file) {
    void* memory = mmap(nullptr, sizeof(SharedState), PROT_READ | PROT_WRITE, MAP_SHARED, file.get(), 0);
    return StateMapping(memory == MAP_FAILED ? nullptr : static_cast<SharedState*>(memory));
}

void Unmap::operator()(SharedState* state) const { munmap(state, sizeof *state); }

// Does not wait: a layer that is taken returns false at once. The lock lasts until the open file
// description is closed, also when its program dies.
bool ClaimLayer(const Fd& file, int index) {
    struct flock lock = LockOn(index);
    return fcntl(file.get(), F_OFD_SETLK, &lock) == 0;
}

// F_OFD_GETLK changes l_type to F_UNLCK when nothing is in the way. Locks held through this same
// open file description do not count.
bool IsLayerClaimed(const Fd& file, int index) {
    struct flock lock = LockOn(index);
    return fcntl(file.get(), F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

}  // namespace board::sim
