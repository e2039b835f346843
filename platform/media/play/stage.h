#pragma once

#include "platform/media/dewarp/dewarper.h"
#include "platform/media/panel/panel_window.h"
#include "platform/media/play/kvxplayer.h"
#include "platform/media/play/track.h"

namespace media {

// How the channels share the panel.
struct Arrangement {
    std::array<KvxDisplayDev, KVXPLAYER_MAX_TRACK> devices{{{{0, 0, kPanelWidth, kPanelHeight}, 0, true}}};
    Rect zoom;
    std::optional<DewarpView> dewarp;
};

// The channels of one recording, on the panel. Only those that can be seen are decoded. One thread at a time.
class Stage {
public:
    bool Add(std::optional<Track> track);
    int channels() const { return static_cast<int>(m_channels.size()); }
    const Track& track(int channel) const { return m_channels[channel].track; }

    // False when a file can no longer be read, or there is nothing to show.
    bool Show(Duration position, const Arrangement& arrangement);

    // Of what Show() did last.
    const Frame& mainPicture() const { return m_mainPicture; }
    Duration nextChange() const { return m_nextChange; }

    Duration Length() const;

    // A damaged file can end long before its header says.
    bool Ended() const { return Longest().ended(); }

private:
    struct Channel {
        explicit Channel(Track opened) : track(std::move(opened)) {}

        Track track;
        PanelWindow window;
        Dewarper dewarper;
    };

    const Track& Longest() const;
    std::vector<int> VisibleChannels(const Arrangement& arrangement) const;

    std::deque<Channel> m_channels;
    Frame m_mainPicture;
    Duration m_nextChange{};
};

}  // namespace media
