#pragma once

#include <deque>
#include <mutex>

#include "platform/media/codec/encoder.h"

namespace media {

// The engine counts time as its frames do: in uptime.
using Uptime = Duration;
inline constexpr Uptime kEndless = Uptime::max();
inline Uptime UptimeNow() { return board::Now().time_since_epoch(); }

using SharedPacket = std::shared_ptr<const Packet>;

// The last seconds of one stream, in the order of their times. It holds the time before an event, and what a slow card
// has not taken yet; every file is written from it. Any thread.
class PacketRing {
public:
    // False when the ring is so full that its oldest packets have to go. It then begins with a key frame again.
    bool Push(Packet packet);

    // No packet earlier than this is still to come. Endless while the source is off, so that nobody waits for it.
    Uptime CompleteUntil() const;
    void SetCompleteUntil(Uptime time);

    // From `begin` up to, but without, `end`.
    std::vector<SharedPacket> Between(Uptime begin, Uptime end) const;

    void DropBefore(Uptime time);

private:
    void DropOldest();

    mutable std::mutex m_mutex;
    std::deque<SharedPacket> m_packets;
    size_t m_bytes = 0;
    Uptime m_completeUntil = kEndless;
};

}  // namespace media
