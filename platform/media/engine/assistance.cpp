/*
 * Takes the frames that are due, asks a callback whether to analyse them, reduces them to the
 * analyser's picture size and hands the result to further callbacks. The order in Look matters:
 * FollowSwitches makes the analyser that is then used, and m_region must be set before Reduce
 * crops by it.
 */
#include "platform/media/engine/assistance.h"

namespace media {

Assistance::Assistance(const Session& session, int channel)
    : m_channel(channel), m_setup(session.feeds[channel].setup), m_config(session.param.adas) {}

void Assistance::Look(const Frame& frame, const ChannelControls& controls) {
    if (m_channel >= kAdasCameras || !m_pace.IsDue(frame.time()))
        return;
    FollowSwitches(controls);
    AdasQuery vehicle = m_analyser ? Call(m_setup.adasQuery, m_channel) : AdasQuery();
    if (!vehicle.run)
        return;

    const Instant began = board::Now();
    const Rect region = Region(frame.size(), controls);
    // Adds to what the callback has set, so a change it reports itself is not lost.
    vehicle.viewChanged |= std::exchange(m_region, region) != region;
    const Frame picture = Reduce(frame, controls);
    if (!picture)
        return;
    AdasResult result = m_analyser->Look(picture, vehicle);
    result.processingMs = static_cast<int>(board::ToMilliseconds(board::Now() - began));

    Call(m_setup.onAdasResult, m_channel, result);
    if (controls.laneDeparture && result.laneDeparture != ADAS_LANE_NONE)
        Call(m_setup.onRawLane, m_channel, result.laneDeparture);
}

void Assistance::FollowSwitches(const ChannelControls& controls) {
    const std::pair switches(controls.laneDeparture, controls.stopAndGo);
    // m_switches starts out empty, so the first call makes an analyser even with both switches
    // off.
    if (std::exchange(m_switches, switches) == switches)
        return;
    AdasConfig config = m_config;
    // The switches can only add: what the configuration has on stays on.
    config.laneDeparture.on |= controls.laneDeparture;
    config.trafficLight.on |= controls.stopAndGo;
    m_analyser = Analyser::Make(m_channel, config);
}

Rect Assistance::Region(Size picture, const ChannelControls& controls) const {
    // A ratio of zero or less means the whole picture.
    const int percent = m_config.cropRatio > 0 ? std::min(m_config.cropRatio, 100) : 100;
    const int width = picture.width * percent / 100, height = picture.height * percent / 100;
    // The offsets are scaled from panel to picture. With a ratio of 50, a picture 1280 wide has a
    // region of 640 starting at 320; a regionX of a quarter of the panel adds 320 and reaches the
    // right edge.
    return {(picture.width - width) / 2 + controls.regionX * picture.width / kPanelWidth,
            (picture.height - height) / 2 + controls.regionY * picture.height / kPanelHeight, width, height};
}

Frame Assistance::Reduce(const Frame& frame, const ChannelControls& controls) {
    if (const KvxbbAdas360& view = controls.adas360; view.on && IsFisheye(frame.size()))
        return m_dewarper.Apply(frame, {FISHEYE_MODE_ADAS, view.mount, view.pan, view.tilt}, Analyser::kPictureSize);
    return m_scaler.Scale(frame.Cropped(m_region), Analyser::kPictureSize);
}

}  // namespace media
