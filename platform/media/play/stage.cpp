#include "platform/media/play/stage.h"

namespace media {
namespace {

bool Covers(const KvxDisplayDev& upper, const KvxDisplayDev& lower) {
    const Rect &a = upper.window, &b = lower.window;
    return upper.enable && upper.layer > lower.layer && a.x <= b.x && a.y <= b.y && a.x + a.width >= b.x + b.width &&
           a.y + a.height >= b.y + b.height;
}

Frame Zoomed(const Frame& frame, Rect area) {
    const Frame part = frame.Cropped(area);
    return part ? part : frame;
}

}  // namespace

bool Stage::Add(std::optional<Track> track) {
    if (!track || channels() == KVXPLAYER_MAX_TRACK)
        return false;
    m_channels.emplace_back(std::move(*track));
    return true;
}

// The largest window first.
std::vector<int> Stage::VisibleChannels(const Arrangement& arrangement) const {
    const auto devices = std::span(arrangement.devices).first(m_channels.size());
    std::vector<int> visible;
    for (int channel = 0; channel < channels(); ++channel) {
        const auto coversIt = [&](const KvxDisplayDev& other) { return Covers(other, devices[channel]); };
        if (devices[channel].enable && std::ranges::none_of(devices, coversIt))
            visible.push_back(channel);
    }
    std::ranges::stable_sort(visible, std::greater{}, [&](int channel) {
        return devices[channel].window.width * devices[channel].window.height;
    });
    return visible;
}

bool Stage::Show(Duration position, const Arrangement& arrangement) {
    const std::vector<int> visible = VisibleChannels(arrangement);
    m_nextChange = Duration::max();
    for (const int number : visible) {
        auto& [track, window, dewarper] = m_channels[number];
        const KvxDisplayDev& device = arrangement.devices[number];
        Frame picture = track.PictureAt(position);
        if (!picture || track.file().failed())
            return false;
        if (!track.ended())
            m_nextChange = std::min(m_nextChange, picture.time() + track.FramePeriod());

        if (arrangement.dewarp)
            picture = dewarper.Apply(picture, *arrangement.dewarp, {device.window.width, device.window.height});
        if (number == visible.front())
            m_mainPicture = picture = Zoomed(picture, arrangement.zoom);
        window.Show(picture, {.place = device.window, .order = device.layer});
    }

    for (int number = 0; number < channels(); ++number)
        if (std::ranges::count(visible, number) == 0)
            m_channels[number].window.Hide();
    return channels() > 0;
}

const Track& Stage::Longest() const {
    return std::ranges::max_element(m_channels, {}, [](const Channel& channel) { return channel.track.Length(); })
        ->track;
}

Duration Stage::Length() const { return m_channels.empty() ? Duration(0) : Longest().Length(); }

}  // namespace media
