#include "platform/media/engine/packet_ring.h"

namespace media {
namespace {

// At the highest bitrate, the time before an event and a card that stalls for 25 s.
constexpr size_t kMostBytes = 48 << 20;

}  // namespace

bool PacketRing::Push(Packet packet) {
    const std::lock_guard guard(m_mutex);
    m_completeUntil = packet.time + 1us;
    m_bytes += packet.data.size();
    m_packets.push_back(std::make_shared<const Packet>(std::move(packet)));
    if (m_bytes <= kMostBytes)
        return true;
    do
        DropOldest();
    while (!m_packets.empty() && !m_packets.front()->key);
    return false;
}

Uptime PacketRing::CompleteUntil() const {
    const std::lock_guard guard(m_mutex);
    return m_completeUntil;
}

void PacketRing::SetCompleteUntil(Uptime time) {
    const std::lock_guard guard(m_mutex);
    m_completeUntil = time;
}

std::vector<SharedPacket> PacketRing::Between(Uptime begin, Uptime end) const {
    const std::lock_guard guard(m_mutex);
    const auto from = [this](Uptime time) { return std::ranges::lower_bound(m_packets, time, {}, &Packet::time); };
    return {from(begin), from(std::max(begin, end))};
}

void PacketRing::DropBefore(Uptime time) {
    const std::lock_guard guard(m_mutex);
    while (!m_packets.empty() && m_packets.front()->time < time)
        DropOldest();
}

void PacketRing::DropOldest() {
    m_bytes -= m_packets.front()->data.size();
    m_packets.pop_front();
}

}  // namespace media
