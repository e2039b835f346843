#pragma once

#include "platform/media/camera/frame_source.h"
#include "platform/media/engine/assistance.h"
#include "platform/media/engine/channel_encoder.h"
#include "platform/media/motion/motion_detector.h"
#include "platform/media/overlay/overlay_line.h"
#include "platform/media/panel/panel_window.h"
#include "platform/os/worker.h"

namespace media {

// One camera's thread, for as long as the object lives. It shows each frame, analyses it, writes on it and encodes it.
// There is no queue between these steps: when they take too long the camera drops frames, and nothing piles up.
class Channel {
public:
    Channel(Session& session, const Controls& controls, int number);

    bool IsRunning() const { return m_worker.IsRunning(); }
    void RequestStop() { m_worker.RequestStop(); }

private:
    void Run();
    void OnFrame(const Frame& frame, const ChannelControls& controls);
    void OnNoFrame(int error);
    void Rest();
    void Show(const Frame& frame, const ChannelControls& controls);
    void DetectMotion(const Frame& frame, KvxbbMotion motion);
    void WriteOn(const Frame& frame, const ChannelControls& controls);
    ChannelControls CurrentControls() const;

    Session& m_session;
    const Controls& m_controls;
    const int m_number;
    Feed& m_feed;
    const KvxbbChannel& m_setup;

    FrameSource m_camera;
    int m_framesToDrop;
    bool m_started = false, m_failing = false;

    Every m_showing;
    Dewarper m_dewarper;
    PanelWindow m_window{Scaler::Quality::Fast};

    Every m_detecting;
    MotionDetector m_detector;
    bool m_moving = false;

    Assistance m_assistance;
    OverlayLine m_overlay;
    ChannelEncoder m_encoder;
    Worker m_worker;
};

}  // namespace media
