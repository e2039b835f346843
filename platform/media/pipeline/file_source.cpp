extern "C" {
#include <libavformat/avformat.h>
}

#include "platform/media/codec/demuxer.h"
#include "platform/media/pipeline/plugin.h"
#include "platform/os/file.h"

namespace media {
namespace {

// A whole frame rate is given as it is, any other in thousandths: 25/1 gives 25, and 30000/1001
// gives 29970. An unknown rate, with a denominator of 0, gives 0. When the file has no codec tag
// of its own, one is looked up for the codec, first among the RIFF tags.
KvxVideoTrack Describe(const AVStream& stream) {
    constexpr int kThousandths = 1000;
    const AVCodecParameters& codec = *stream.codecpar;
    const AVCodecTag* const tags[] = {avformat_get_riff_video_tags(), avformat_get_mov_video_tags(), nullptr};
    const AVRational rate = stream.avg_frame_rate.den > 0 ? stream.avg_frame_rate : AVRational{0, 1};
    return {static_cast<int32_t>(codec.codec_tag ? codec.codec_tag : av_codec_get_tag(tags, codec.codec_id)),
            {codec.width, codec.height},
            static_cast<int>(av_rescale(rate.num, rate.den == 1 ? 1 : kThousandths, rate.den))};
}

// It is a chunk in the header, known by its length and its first letters.
MemBlock UserBlockOf(const std::string& path) {
    constexpr size_t kHeaderBytes = 16 << 10;
    constexpr uint32_t kLength = 384;
    const std::string header = ReadFile(path, kHeaderBytes).value_or("");
    // Looks for the four bytes of the length, as they lie in memory, directly followed by the
    // letters.
    const size_t at = header.find(std::string(reinterpret_cast<const char*>(&kLength), sizeof kLength) + "ADAS");
    // The block starts at the letters, without the length. It is shorter than 384 bytes if the
    // header that was read ends first.
    return at == header.npos ? MemBlock() : bbMemAlloc(std::string_view(header).substr(at + sizeof kLength, kLength));
}

// The packets of video track "index" of "filepath", as fast as they are taken.
class FileSource final : public ThreadedPlugin {
    std::string path() const { return format().Get<std::string>("filepath"); }

    // Opens the file for itself, so it works before Open and does not move the position of a
    // running playback. A file that cannot be opened gives an empty description, not an error. The
    // duration is that of the longest video track.
    void ReadFormat(KvxStructure& into) override {
        Plugin::ReadFormat(into);
        KvxMediaInfo info;
        if (const auto file = Demuxer::Open(path())) {
            for (const AVStream* stream : file->VideoStreams()) {
                info.videoTracks.push_back(Describe(*stream));
                info.duration = std::max(info.duration, file->Length(*stream));
            }
            info.userBlock = UserBlockOf(path());
        }
        kvx_structure_putvar1(into, "mediainfo", std::move(info));
    }

    void Open() override { m_file = Demuxer::Open(path()); }

    void Run() override {
        const size_t index = Number("index");
        // A negative "index" becomes a huge size_t and is turned away here too.
        if (!m_file || index >= m_file->VideoStreams().size())
            Report(KvxCategory::File, ENODATA, path() + ": no such video track");
        else
            Play(*m_file->VideoStreams()[index]);
        // Sent after errors as well, so that the stages behind can finish.
        Push(EndOfStream{});
    }

    void Play(const AVStream& stream) {
        while (!pipe().stopping().IsSet()) {
            AvPtr<AVPacket> packet = m_file->Read();
            // No packet means either the end of the file or an error; failed() tells them apart
            // after the loop.
            if (!packet)
                break;
            // Packets of other tracks are read and dropped. The stream pointer leads into the open
            // file, so m_file has to stay open while packets are in use.
            if (packet->stream_index == stream.index)
                Push(FilePacket{&stream, std::move(packet)});
        }
        if (m_file->failed())
            Report(KvxCategory::File, EIO, path() + ": cannot be read to its end");
    }

    std::optional<Demuxer> m_file;
};

}  // namespace

KvxPlugin MakeFileSource() { return std::make_shared<FileSource>(); }

}  // namespace media
