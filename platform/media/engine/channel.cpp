/*
 * Takes a camera's frames through display, analysis, overlay text and encoding, in an order that
 * keeps the text out of what is shown and analysed. Run fetches the controls again for each frame,
 * so a change needs no restart. When a read brings no frame, Rest closes off what the camera
 * feeds, and Run goes on trying until it is stopped.
 */
#include "platform/media/engine/channel.h"

#include "common/text.h"

namespace media {
namespace {

constexpr int kFront = 0;
constexpr Duration kPanelInterval = 66ms;
constexpr Duration kMotionInterval = 200ms;
constexpr int kFrameTextMargin = 10;

}  // namespace

Channel::Channel(Session& session, const Controls& controls, int number)
    : m_session(session),
      m_controls(controls),
      m_number(number),
      m_feed(session.feeds[number]),
      m_setup(m_feed.setup),
      m_camera({.device = m_setup.device,
                .size = m_setup.captureSize,
                .fps = m_setup.captureFps,
                .buffers = m_setup.capencbufs,
                .wdr = m_setup.wdr}),
      m_framesToDrop(session.param.initDrop),
      m_showing(kPanelInterval),
      m_detecting(kMotionInterval),
      m_assistance(session, number),
      m_overlay(m_setup.textfont.fontpath, m_setup.textfont.fontsize, m_setup.textfont.x),
      m_encoder(session, m_feed) {
    // Started in the body, when the members that Run uses have all been constructed. m_worker is
    // declared last, so it is also destroyed before them.
    m_worker.Start(Format("KvxCamera%d", number).c_str(), [this] { Run(); });
}

void Channel::Run() {
    while (m_worker.IsRunning()) {
        const KvxbbIsp isp = CurrentControls().isp;
        m_camera.SetTuning({isp.dataPath, isp.opdPath});

        const Instant asked = board::Now();
        const Frame frame = m_camera.Read(*m_worker.StopEvent());
        // Saved at once, because later calls may overwrite errno.
        const int error = errno;
        if (frame && m_framesToDrop > 0) {
            --m_framesToDrop;
            continue;
        }
        // Arrives once, at the first frame that is not dropped or the first read without one, so a
        // camera that delivers nothing arrives too.
        if (!std::exchange(m_started, true))
            m_session.startLine.Arrive();
        if (frame) {
            OnFrame(frame, CurrentControls());
        } else if (m_worker.IsRunning()) {
            OnNoFrame(error);
            // Counted from when the frame was asked for: a read that fails at once does not make
            // the loop spin, and one that took the whole timeout adds no further wait.
            m_worker.SleepUntil(asked + FrameSource::kTimeout);
        }
    }
    Rest();
}

// Returns a copy, so all steps for one frame work with the same settings even if they are changed
// meanwhile.
ChannelControls Channel::CurrentControls() const {
    return m_controls.With([this](const auto& channels) { return channels[m_number]; });
}

void Channel::OnFrame(const Frame& frame, const ChannelControls& controls) {
    if (m_setup.alive)
        ++*m_setup.alive;
    if (std::exchange(m_failing, false) && m_number == kFront)
        m_session.Report(KVXBB_STOP_RECOVERED, m_setup.device + " delivers again");

    // These see the picture before there is any text in it.
    Show(frame, controls);
    DetectMotion(frame, controls.motion);
    m_assistance.Look(frame, controls);

    // A frame the encoder does not want gets no text, and latest keeps the one before.
    if (m_encoder.Wants(frame.time())) {
        WriteOn(frame, controls);
        m_encoder.Encode(frame, controls.bitrate);
        m_feed.latest.Store(frame);
    }
}

// Only the front camera is worth stopping for: the recording goes on without any other.
void Channel::OnNoFrame(int error) {
    Rest();
    m_failing = true;
    Call(m_setup.onCaptureError, m_number, error);
    if (m_number == kFront)
        m_session.Report(KVXBB_STOP_NO_PICTURE, m_setup.device + ": " + std::strerror(error));
}

// Runs after each failed read and once more when the thread ends. CardWriter::CapturedUntil takes
// the least CompleteUntil of all feeds, so without kEndless a silent camera would keep takes from
// being finished.
void Channel::Rest() {
    m_encoder.Finish();
    m_feed.packets.SetCompleteUntil(kEndless);
    m_feed.latest.Store({});
    m_window.Hide();
    m_detector.Forget();
}

void Channel::Show(const Frame& frame, const ChannelControls& controls) {
    const KvxbbWindow& window = controls.window;
    if (!window.enable)
        return m_window.Hide();
    // Checked after the switch, so that hiding the window does not wait for the next picture that
    // is due.
    if (!m_showing.IsDue(frame.time()))
        return;

    const Size size{std::clamp(window.place.width, 0, kPanelWidth), std::clamp(window.place.height, 0, kPanelHeight)};
    Frame picture = m_dewarper.Apply(frame, controls.view, size);
    if (window.zoom)
        picture = picture.Cropped(MiddleShapedLike(picture.size(), size));
    WindowLayout layout{window.place, window.toporder, window.flip, controls.upsideDown};
    // The region is worked out for the window's size, not the frame's, so the outline is in the
    // window's pixels.
    if (UptimeNow() < controls.outlineRegionUntil)
        layout.outline = m_assistance.Region(size, controls);
    m_window.Show(picture, layout);
}

void Channel::DetectMotion(const Frame& frame, KvxbbMotion motion) {
    if (!motion.on) {
        m_detector.Forget();
        // Reset, so that a first still look after switching on again makes no call.
        m_moving = false;
    } else if (m_detecting.IsDue(frame.time())) {
        const bool moving = m_detector.SeesMotion(frame.image(), motion.sensitivity);
        // Calls at each look with motion and once when it ends: still, moving, moving, still,
        // still give true, true, false. The exchange stands first because || would skip it while
        // there is motion.
        if (std::exchange(m_moving, moving) || moving)
            Call(m_setup.onMotion, m_number, moving);
    }
}

// Draws into the frame's own pixels, so the encoded picture and the one in latest both carry the
// text. A text whose callback is not set is left out.
void Channel::WriteOn(const Frame& frame, const ChannelControls& controls) {
    const board::YuvImage image = frame.image();
    if (m_setup.overlayLine)
        m_overlay.Draw(image, m_setup.overlayLine());
    if (controls.drawTuningText)
        controls.drawTuningText(std::string(BaseName(controls.isp.dataPath)) + " " + controls.isp.tuningVersion, image);
    if (controls.drawFrameText)
        controls.drawFrameText(image, std::to_string(board::ToMilliseconds(frame.time())), kFrameTextMargin,
                               kFrameTextMargin);
}

}  // namespace media
