#include "platform/media/thumbnail/thumb_file.h"

#include <sys/socket.h>

#include <csignal>

#include "common/product.h"
#include "platform/board/wait.h"
#include "platform/media/thumbnail/protocol.h"

namespace {

constexpr board::Duration kPatience = 15s;

}  // namespace

bool ThumbFile::thumb_file_open() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    m_socket = board::Fd(ends[0]);
    m_decoder = board::Child::Start({std::string(kBinDir) + "thumbnailer"}, board::Fd(ends[1]));
    return m_decoder.has_value();
}

void ThumbFile::thumb_file_close() {
    if (const auto decoder = std::exchange(m_decoder, std::nullopt)) {
        kill(decoder->pid(), SIGKILL);
        decoder->Wait();
    }
}

bool ThumbFile::thumb_file_fetch(const std::string& path, ThumbPicture& picture) {
    if (!m_decoder && !thumb_file_open())
        return false;

    ThumbRequest request{.width = picture.size.width, .height = picture.size.height, .seconds = picture.pos};
    request.path = path;
    picture.pixels.resize(picture.size.width * picture.size.height * kThumbBytesPerPixel);
    const bool answered = send(m_socket.get(), &request, sizeof request, MSG_NOSIGNAL) > 0 &&
                          board::WaitReadable(m_socket.get(), board::Now() + kPatience);
    const ptrdiff_t received = answered ? m_socket.Read(picture.pixels) : 0;
    if (received <= 0)
        thumb_file_close();
    return received == std::ssize(picture.pixels);
}
