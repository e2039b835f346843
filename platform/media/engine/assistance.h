#pragma once

#include "platform/media/adas/analyser.h"
#include "platform/media/dewarp/dewarper.h"
#include "platform/media/engine/session.h"
#include "platform/media/frame/scaler.h"

namespace media {

// Driver assistance for one camera: it hands the analyser its reduced frames, and the callbacks its results.
// It runs on the camera's thread.
class Assistance {
public:
    // How far the region may be moved, in pixels of the panel.
    static constexpr int kMostOffsetX = kPanelWidth / 4, kMostOffsetY = kPanelHeight / 4;

    Assistance(const Session& session, int channel);

    void Look(const Frame& frame, const ChannelControls& controls);

    // What is watched of a picture of that size.
    Rect Region(Size picture, const ChannelControls& controls) const;

private:
    void FollowSwitches(const ChannelControls& controls);
    Frame Reduce(const Frame& frame, const ChannelControls& controls);

    const int m_channel;
    const KvxbbChannel& m_setup;
    const AdasConfig& m_config;

    std::optional<std::pair<bool, bool>> m_switches;  // for which the analyser was made
    std::unique_ptr<Analyser> m_analyser;
    Every m_pace{Analyser::kInterval};
    Rect m_region;
    Dewarper m_dewarper;
    Scaler m_scaler{Scaler::Quality::Fast};
};

}  // namespace media
