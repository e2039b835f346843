/*
 * Two pipeline stages, one from file packets to frames and one from frames to coded buffers. The
 * decoder is opened by the first packet, which brings its stream along, while the encoder is
 * opened in Open from the format alone. Both can hold pictures back, so TakeEnd empties them
 * before it lets Plugin deal with the end.
 */
#include "platform/media/codec/decoder.h"
#include "platform/media/pipeline/formats.h"

namespace media {
namespace {

// The codec is the one that the parser found. A damaged packet is skipped.
class DecoderPlugin final : public Plugin {
    void Open() override {
        if (!PixelFormatOf(Number("outfourcc")))
            Refuse(KvxCategory::Decoder, Number("outfourcc"));
    }

    // Without a decoder, the next packet opens one for its own stream.
    void Close() override { m_decoder.reset(); }

    void Take(const Buffer& buffer) override {
        const auto* input = Expect<FilePacket>(buffer, KvxCategory::Decoder);
        if (!input)
            return;
        // The stream's parameters come with the packet, so there is nothing to open a decoder with
        // before this.
        if (!m_decoder && !(m_decoder = Decoder::Open(*input->stream)))
            return Refuse(KvxCategory::Decoder, Number("infourcc"));
        Decode(input->packet.get());
    }

    void TakeEnd() override {
        // A null packet asks for the frames that are still inside. If no packet ever came, there
        // is no decoder to empty.
        if (m_decoder)
            Decode(nullptr);
        Plugin::TakeEnd();
    }

    // One packet can give no frame or several. A failed decode counts as none, whereas a frame
    // that cannot be scaled fails the plugin and drops those after it.
    void Decode(const AVPacket* packet) {
        for (const Frame& frame : m_decoder->Decode(packet).value_or(std::vector<Frame>())) {
            const Frame output =
                m_scaler.Scale(frame, SizeIn("outwidth", "outheight"), *PixelFormatOf(Number("outfourcc")));
            if (!output)
                return Fail(KvxCategory::Decoder, EINVAL, "cannot give that size");
            Push(output);
        }
    }

    std::optional<Decoder> m_decoder;
    Scaler m_scaler;
};

// Profile, level, deblocking and clock are left to the encoder.
class EncoderPlugin final : public Plugin {
    void Open() override {
        const auto codec = CodecOf(Number("encfourcc"));
        if (!codec)
            return Refuse(KvxCategory::Encoder, Number("encfourcc"));
        // Supplies the values for fields that the format may leave out.
        const EncoderSettings usual;
        m_encoder = VideoEncoder::Open({.codec = *codec,
                                        .size = SizeIn("encwidth", "encheight"),
                                        .fps = FrameRate(),
                                        .gop = Number("gop"),
                                        .bitrate = Number("bitrate"),
                                        .minQp = Number("min_qp", usual.minQp),
                                        .maxQp = Number("max_qp", usual.maxQp),
                                        .jpegQuality = Number("jpeg_qp", usual.jpegQuality),
                                        .standardJpegTables = true});
        if (!m_encoder)
            Fail(KvxCategory::Encoder, EPERM, "no encoder takes these settings");
    }

    void Close() override { m_encoder.reset(); }

    void Take(const Buffer& buffer) override {
        const auto* frame = Expect<Frame>(buffer, KvxCategory::Encoder);
        if (!frame)
            return;
        // An empty list is no failure: the encoder may have kept the picture for later, and
        // nothing is pushed.
        if (const auto buffers = Encoded(*m_encoder, *frame))
            PushAll(*buffers);
        else
            Fail(KvxCategory::Encoder, ENOBUFS, "encoding failed");
    }

    void TakeEnd() override {
        // After a failure, a refused Open among them, there may be no encoder, so it is not
        // touched. Finish gives the pictures held back, which have to go out ahead of the end.
        if (!failed())
            PushAll(AsBuffers(*m_encoder, m_encoder->Finish()));
        Plugin::TakeEnd();
    }

    void PushAll(const std::vector<Buffer>& buffers) {
        for (const Buffer& buffer : buffers)
            Push(buffer);
    }

    std::optional<VideoEncoder> m_encoder;
};

}  // namespace

KvxPlugin MakeDecoder() { return std::make_shared<DecoderPlugin>(); }
KvxPlugin MakeEncoder() { return std::make_shared<EncoderPlugin>(); }

}  // namespace media
