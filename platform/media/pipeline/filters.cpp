/*
 * Three stages that show frames to a callback, crop, scale and turn them, or straighten a fisheye
 * view. The two that make new pictures share PictureFilter, whose Take checks the buffer, calls
 * Apply and converts the result to the wanted pixel format. Apply therefore need not care about
 * the output format.
 */
#include "platform/media/dewarp/dewarper.h"
#include "platform/media/pipeline/formats.h"

namespace media {
namespace {

class CallbackFilter final : public Plugin {
    void Open() override { m_callback = format().Get<KvxDataCallback>("data-callback"); }

    // The callback sees frames only, while every buffer is passed on. It runs before the push, so
    // a slow one delays the stages behind.
    void Take(const Buffer& buffer) override {
        if (const auto* frame = std::get_if<Frame>(&buffer); frame && m_callback)
            m_callback(*frame);
        Push(buffer);
    }

    KvxDataCallback m_callback;
};

// One picture out for each one in, in the pixel format that a field names.
class PictureFilter : public Plugin {
protected:
    // The pointer is kept, not the text, so the name must outlive the filter, as a string literal
    // does.
    explicit PictureFilter(const char* outputField) : m_outputField(outputField) {}
    virtual Frame Apply(const Frame& frame) = 0;

private:
    void Take(const Buffer& buffer) final {
        // When switched off, the filter passes on any buffer untouched, before the format or the
        // kind of buffer is checked.
        if (Number("enable") == 0)
            return Push(buffer);
        const auto pixels = PixelFormatOf(Number(m_outputField));
        if (!pixels)
            return Refuse(KvxCategory::Image, Number(m_outputField));
        const auto* frame = Expect<Frame>(buffer, KvxCategory::Image);
        if (!frame)
            return;
        const Frame result = Apply(*frame);
        if (const Frame output = m_converter.Scale(result, result.size(), *pixels))
            Push(output);
        else
            Fail(KvxCategory::Image, EINVAL, "cannot make that picture");
    }

    const char* const m_outputField;
    Scaler m_converter;
};

// The destination's size is that before the turn.
class ImageProcessor final : public PictureFilter {
public:
    ImageProcessor() : PictureFilter("outfourcc") {}

private:
    // Crops, scales and then turns, each step on the result of the one before. "dstw" 1280 and
    // "dsth" 720 with a "degree" of 90 thus come out 720 wide and 1280 high. With neither flag
    // set, the frame goes back as it came, and just its pixel format may change.
    Frame Apply(const Frame& input) override {
        Frame frame = input;
        if (Number("process") & KVX_IPP_SCALE)
            frame = m_scaler.Scale(frame.Cropped({Number("imgsx"), Number("imgsy"), Number("imgsw"), Number("imgsh")}),
                                   SizeIn("dstw", "dsth"));
        return Number("process") & KVX_IPP_ROTATE ? Turned(m_turner, frame, Number("degree")) : frame;
    }

    Scaler m_scaler;
    FilterGraph m_turner;
};

// The view in which driver assistance looks. The lens's circle is taken to be in the middle of the picture.
class Fisheye final : public PictureFilter {
public:
    Fisheye() : PictureFilter("infourcc") {}

private:
    static constexpr int kViewWidth = 960;

    // The view is read from the format for each frame. Scale is asked for the dewarper's own size
    // and, by default, I420; a picture that is so already comes back as it is.
    Frame Apply(const Frame& frame) override {
        const auto view = format().Get<KvxDewarpArg>("dewarparg");
        const Size size{kViewWidth, Number("cropheight")};
        return m_scaler.Scale(
            m_dewarper.Apply(frame, {FISHEYE_MODE_ADAS, Number("campos"), view.pan, view.tilt, view.scale}, size),
            size);
    }

    Dewarper m_dewarper;
    Scaler m_scaler;
};

}  // namespace

KvxPlugin MakeCallbackFilter() { return std::make_shared<CallbackFilter>(); }
KvxPlugin MakeImageProcessor() { return std::make_shared<ImageProcessor>(); }
KvxPlugin MakeFisheye() { return std::make_shared<Fisheye>(); }

}  // namespace media
