/*
 * Packs requests and replies into single socket packets and unpacks them again. Both directions
 * share Send() and Receive(): a code byte, text, and optionally a descriptor as ancillary data. A
 * request's text is its target, a NUL, then its data; a reply's text is its data alone. Exchange()
 * is the caller's half, ReceiveRequest() followed by SendReply() the hardware's.
 */
#include "platform/board/sim/protocol.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace board::sim {
namespace {

// Limits the text on both sides: Send() refuses more, and Receive() has a buffer of just this
// size.
constexpr size_t kPacketMax = 16 * 1024;

// A packet is one byte (the verb, or the error), then text, and perhaps a descriptor.
struct Packet {
    uint8_t code;
    std::string text;
    Fd fd;
};

bool Send(const Fd& socket, uint8_t code, std::string_view text, const Fd& passed) {
    iovec parts[] = {{&code, 1}, {const_cast<char*>(text.data()), text.size()}};
    msghdr header{.msg_iov = parts, .msg_iovlen = std::size(parts)};

    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))]{};
    // Control data is attached only when there is a descriptor. The kernel then gives the receiver
    // a duplicate, and the sender still owns its own.
    if (passed) {
        header.msg_control = control;
        header.msg_controllen = sizeof control;
        cmsghdr* rights = CMSG_FIRSTHDR(&header);
        rights->cmsg_len = CMSG_LEN(sizeof(int));
        rights->cmsg_level = SOL_SOCKET;
        rights->cmsg_type = SCM_RIGHTS;
        const int fd = passed.get();
        std::memcpy(CMSG_DATA(rights), &fd, sizeof fd);
    }
    // MSG_NOSIGNAL turns a vanished peer into an error instead of a SIGPIPE that would end the
    // program. Empty text is still a packet of one byte, so success is more than 0.
    return text.size() <= kPacketMax && TEMP_FAILURE_RETRY(sendmsg(socket.get(), &header, MSG_NOSIGNAL)) > 0;
}

std::optional<Packet> Receive(const Fd& socket) {
    Packet packet{};
    char text[kPacketMax];
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
    iovec parts[] = {{&packet.code, 1}, {text, sizeof text}};
    msghdr header{
        .msg_iov = parts, .msg_iovlen = std::size(parts), .msg_control = control, .msg_controllen = sizeof control};

    const ssize_t size = TEMP_FAILURE_RETRY(recvmsg(socket.get(), &header, MSG_CMSG_CLOEXEC));
    // A packet has at least its code byte, so 0 can only mean that the peer has closed.
    if (size <= 0)
        return std::nullopt;
    // The size includes the code byte: a reply of "ok" arrives as 3 bytes.
    packet.text.assign(text, size - 1);
    // The received descriptor goes into an Fd at once, so it is closed if nobody takes it.
    if (const cmsghdr* rights = CMSG_FIRSTHDR(&header)) {
        int fd;
        std::memcpy(&fd, CMSG_DATA(rights), sizeof fd);
        packet.fd = Fd(fd);
    }
    return packet;
}

}  // namespace

// Ends each word with a NUL, so "a", "" and "bc" keep their empty middle word. A word must not
// contain a NUL itself.
std::string JoinWords(const Words& words) {
    std::string joined;
    for (const std::string& word : words)
        joined.append(word).push_back('\0');
    return joined;
}

// The reverse of JoinWords(). Text after the last NUL is not a word and is dropped.
Words SplitWords(std::string_view joined) {
    Words words;
    for (size_t end; (end = joined.find('\0')) != joined.npos; joined.remove_prefix(end + 1))
        words.emplace_back(joined.substr(0, end));
    return words;
}

// EPIPE also stands for a request that was too long to send.
Reply Exchange(const Fd& socket, const Request& request) {
    if (Send(socket, static_cast<uint8_t>(request.verb), JoinWords({request.target}) + request.data, Fd()))
        if (auto packet = Receive(socket))
            return {packet->code, std::move(packet->text), std::move(packet->fd)};
    return {EPIPE};
}

// Only the first NUL separates, so the data may hold NULs of its own, as joined arguments and I2C
// bytes do. A packet without one is refused.
std::optional<Request> ReceiveRequest(const Fd& socket) {
    const auto packet = Receive(socket);
    const size_t end = packet ? packet->text.find('\0') : std::string::npos;
    if (end == std::string::npos)
        return std::nullopt;
    return Request{static_cast<Verb>(packet->code), packet->text.substr(0, end), packet->text.substr(end + 1)};
}

// The error travels in one byte, so it must lie between 0 and 255.
bool SendReply(const Fd& socket, const Reply& reply) {
    return Send(socket, static_cast<uint8_t>(reply.error), reply.data, reply.fd);
}

}  // namespace board::sim
