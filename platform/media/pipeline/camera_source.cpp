/*
 * Reads a camera and pushes its pictures on as raw frames or as coded buffers. Run owns the camera
 * for as long as it loops: it fits a frame to the configured size, turns it and passes it to
 * Deliver, which converts it or gives it to the encoder. Failed reads are reported and tried again
 * after a pause, unless the format says to stop.
 */
#include "platform/media/camera/frame_source.h"
#include "platform/media/pipeline/formats.h"
#include "platform/os/log.h"

namespace media {
namespace {

// The board's cameras deliver I420, so any other "pixelformat", a coded one too, is made here.
class CameraSource final : public ThreadedPlugin {
    static constexpr Duration kRetryPause = 1s;
    static constexpr int kCodedBitrate = 8'000'000;
    static constexpr int kWdrOn = 1;

    void Open() override {
        const int32_t fourcc = Number("pixelformat");
        if (!PixelFormatOf(fourcc) && !CodecOf(fourcc))
            Refuse(KvxCategory::Capture, fourcc);
    }

    void Close() override { m_encoder.reset(); }

    void Run() override {
        const board::CameraSetup setup{.device = format().Get<std::string>("device"),
                                       .size = SizeIn("width", "height"),
                                       .fps = FrameRate(),
                                       .buffers = std::max(Number("buffers"), 1),
                                       .input = Number("input"),
                                       .wdr = Number("wdr") == kWdrOn};
        FrameSource camera(setup);
        camera.SetTuning({format().Get<std::string>("ini_path")});

        while (!failed()) {
            const Frame frame = camera.Read(pipe().stopping());
            // Kept at once, before another call can overwrite errno.
            const int error = errno;
            // Checked before the frame, so that a read cut short by the stop is not reported as an
            // error.
            if (pipe().stopping().IsSet())
                return;
            if (frame) {
                Deliver(Turned(m_turner, m_fitter.Scale(frame, setup.size), Number("rotate")));
                continue;
            }
            Report(KvxCategory::Capture, error, setup.device + ": " + ErrorText());
            // With "stoponerr" there is no pause. Otherwise the pause ends early when the pipe is
            // stopped, and Run returns.
            if (format().Get<bool>("stoponerr") || pipe().stopping().WaitFor(kRetryPause))
                return;
        }
    }

    // An empty frame means that the fitting or the turn failed. A "pixelformat" that PixelFormatOf
    // does not know must be one that CodecOf knows, which Open has checked.
    void Deliver(const Frame& frame) {
        const int32_t fourcc = Number("pixelformat");
        if (!frame)
            Fail(KvxCategory::Capture, EINVAL, "cannot give that size or rotation");
        else if (const auto pixels = PixelFormatOf(fourcc))
            Push(m_converter.Scale(frame, frame.size(), *pixels));
        else
            DeliverCoded(frame, *CodecOf(fourcc));
    }

    void DeliverCoded(const Frame& frame, VideoCodec codec) {
        // Opened with the first frame, because the size to code is the one after the turn: 1920 by
        // 1080 turned by 90 degrees is 1080 by 1920. A group of pictures as long as the frame rate
        // lasts one second.
        if (!m_encoder)
            m_encoder = VideoEncoder::Open({.codec = codec,
                                            .size = frame.size(),
                                            .fps = FrameRate(),
                                            .gop = FrameRate(),
                                            .bitrate = kCodedBitrate,
                                            .standardJpegTables = true});
        const auto buffers = m_encoder ? Encoded(*m_encoder, frame) : std::nullopt;
        if (!buffers)
            return Refuse(KvxCategory::Capture, Number("pixelformat"));
        for (const Buffer& buffer : *buffers)
            Push(buffer);
    }

    // Two scalers, as the steps ask for different results and a shared one could have to prepare
    // itself twice for every frame.
    Scaler m_fitter, m_converter;
    FilterGraph m_turner;
    std::optional<VideoEncoder> m_encoder;
};

}  // namespace

KvxPlugin MakeCameraSource() { return std::make_shared<CameraSource>(); }

}  // namespace media
