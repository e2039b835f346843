extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include "common/text.h"
#include "platform/board/network.h"
#include "platform/media/pipeline/plugin.h"
#include "platform/os/file.h"
#include "platform/os/log.h"
#include "platform/os/trace.h"

namespace media {
namespace {

constexpr int kFirstPort = 5004, kPortsForEach = 2;
// With 28 bytes of IPv4 and UDP headers this makes 1428, below the 1500 that an Ethernet frame
// usually carries.
constexpr int kDatagramBytes = 1400;
constexpr int kLargestJpegSide = 2040;  // RTP has one byte for an eighth of it

AVCodecID AvCodecOf(VideoCodec codec) {
    return codec == VideoCodec::H264   ? AV_CODEC_ID_H264
           : codec == VideoCodec::H265 ? AV_CODEC_ID_HEVC
                                       : AV_CODEC_ID_MJPEG;
}

// That nobody listens yet is no failure.
int SendDatagram(void* socket, uint8_t* data, int size) {
    static_cast<const board::Fd*>(socket)->Write(std::as_bytes(std::span(data, size)));
    // Claims the full size whatever the write did, so libavformat sees no output error and keeps
    // sending.
    return size;
}

// Frees from the inside out: avio_context_free() leaves the buffer alone, and `pb` is a field of
// the muxer. The buffer is taken from `pb`, as libavformat may have replaced the one it was given.
struct FreeMuxer {
    void operator()(AVFormatContext* muxer) const {
        if (muxer->pb)
            av_freep(&muxer->pb->buffer);
        avio_context_free(&muxer->pb);
        avformat_free_context(muxer);
    }
};

// RTP over "ethname", to the station with "macaddress" or else to all. The Nth sink of a pipe has the Nth pair of
// ports.
class StreamSink final : public Plugin {
    // Ordinals 0, 1 and 2 give ports 5004, 5006 and 5008.
    int port() const { return kFirstPort + kPortsForEach * pipe().OrdinalOf(*this); }

    void Open() override {
        const auto interface = format().Get<std::string>("ethname");
        m_target = board::OpenStreamTarget(interface, format().Get<std::string>("macaddress"), port());
        if (const int error = errno; !m_target)
            Fail(KvxCategory::Network, error, interface + ": " + ErrorText());
    }

    void Close() override {
        // A trailer may only follow a header that was written. The muxer goes before the target,
        // because its output callback points to the target's socket.
        if (std::exchange(m_began, false))
            av_write_trailer(m_muxer.get());
        m_muxer.reset();
        m_target.reset();
    }

    void Take(const Buffer& buffer) override {
        const auto* picture = Expect<CodedPicture>(buffer, KvxCategory::Network);
        // The first picture starts the stream, since codec and size are not known earlier. A null
        // picture needs no report here, as Expect() has already failed the plug-in.
        if (picture && !((m_began || Begin(*picture)) && Send(*picture->packet)))
            Fail(KvxCategory::Network, EINVAL, "RTP cannot carry this stream");
    }

    bool Begin(const CodedPicture& first) {
        // A side of 2048 would need the value 256, which no longer fits in the byte.
        if (first.codec == VideoCodec::Mjpeg && std::max(first.size.width, first.size.height) > kLargestJpegSide)
            return false;
        AVFormatContext* muxer = nullptr;
        avformat_alloc_output_context2(&muxer, nullptr, "rtp",
                                       Format("rtp://%s:%d", m_target->address.c_str(), port()).c_str());
        // Owned from here on, so Close() frees it after an early return too.
        m_muxer.reset(muxer);
        AVStream* stream = muxer ? avformat_new_stream(muxer, nullptr) : nullptr;
        auto* datagram = stream ? static_cast<uint8_t*>(av_malloc(kDatagramBytes)) : nullptr;
        if (!datagram)
            return false;
        muxer->pb =
            avio_alloc_context(datagram, kDatagramBytes, true, &m_target->socket, nullptr, SendDatagram, nullptr);
        // The same size as the output buffer, so one RTP packet fits in it and leaves as one
        // datagram.
        muxer->packet_size = kDatagramBytes;
        // The muxer has a single output, and would otherwise send its RTCP reports through the
        // same socket.
        av_opt_set(muxer->priv_data, "rtpflags", "skip_rtcp", 0);
        stream->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
        stream->codecpar->codec_id = AvCodecOf(first.codec);
        stream->codecpar->format =
            AvFormatOf(first.codec == VideoCodec::Mjpeg ? PixelFormat::FullRangeI420 : PixelFormat::I420);
        stream->codecpar->width = first.size.width;
        stream->codecpar->height = first.size.height;
        m_began = muxer->pb && AvCheck(avformat_write_header(muxer, nullptr), "starting a stream");
        if (m_began)
            WriteDescription();
        return m_began;
    }

    // The stream goes on without it: a station may have its own copy.
    void WriteDescription() {
        const std::string path = Format("%s/stream%d.sdp", kCardDir, pipe().OrdinalOf(*this));
        AVFormatContext* muxer = m_muxer.get();
        char text[1024] = "";
        av_sdp_create(&muxer, 1, text, sizeof text);
        if (write_file(path, text))
            ZRL_TRACE(kTraceModule, kTraceProgress, "streaming as %s describes", path.c_str());
        else
            ZRL_TRACE(kTraceModule, kTraceError, "%s: %s", path.c_str(), ErrorText());
    }

    bool Send(const Packet& picture) {
        const AvPtr<AVPacket> packet(av_packet_alloc());
        if (!packet || av_new_packet(packet.get(), picture.data.size()) < 0)
            return false;
        std::memcpy(packet->data, picture.data.data(), picture.data.size());
        // Converts microseconds to the stream's time base and keeps the stamps strictly rising. At
        // 90000 ticks a second, 33333 becomes 3000; a picture with the same time again gets 3001.
        m_stamp = std::max(m_stamp + 1,
                           av_rescale_q(picture.time.count(), {1, AV_TIME_BASE}, m_muxer->streams[0]->time_base));
        packet->pts = packet->dts = m_stamp;
        return AvCheck(av_write_frame(m_muxer.get(), packet.get()), "streaming");
    }

    // Declared before the muxer, and so destroyed after it: the muxer's output points to the
    // socket in here.
    std::optional<board::StreamTarget> m_target;
    std::unique_ptr<AVFormatContext, FreeMuxer> m_muxer;
    bool m_began = false;
    int64_t m_stamp = 0;
};

}  // namespace

KvxPlugin MakeStreamSink() { return std::make_shared<StreamSink>(); }

}  // namespace media
