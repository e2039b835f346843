// thumbnailer: the decoding half of ThumbFile.
#include <unistd.h>

#include "platform/media/frame/kvx.h"
#include "platform/media/frame/scaler.h"
#include "platform/media/play/track.h"
#include "platform/media/thumbnail/protocol.h"
#include "platform/media/thumbnail/thumb_file.h"

namespace {

media::Frame KeyFrame(const ThumbRequest& request) {
    auto track = media::Track::OpenVideo(request.path.str());
    if (!track)
        return {};
    track->Seek(std::min<board::Duration>(std::chrono::seconds(request.seconds), track->Length()));
    return track->Next();
}

MemBlock Answer(const ThumbRequest& request) {
    MemBlock answer;
    for (const board::Pixel& pixel : media::Scaler().ToPixels(KeyFrame(request), {request.width, request.height}))
        std::ranges::copy(BytesOf(pixel).first(kThumbBytesPerPixel), std::back_inserter(answer));
    return answer.empty() ? MemBlock(1) : answer;
}

}  // namespace

int main() {
    // What the libraries trace must not end up among the pixels.
    const board::Fd socket(dup(STDOUT_FILENO));
    dup2(STDERR_FILENO, STDOUT_FILENO);
    kvx_init(nullptr);

    ThumbRequest request;
    while (socket.Read(std::as_writable_bytes(std::span(&request, 1))) == sizeof request &&
           socket.Write(Answer(request))) {
    }
}
