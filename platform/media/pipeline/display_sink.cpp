#include "platform/media/panel/panel_window.h"
#include "platform/media/pipeline/formats.h"

namespace media {
namespace {

// "disprect" is shrunk to the panel, so that all of the picture shows. With "sync", each frame waits for its time.
// "upright" says that "rotation" was only meant for the way the panel is mounted. The board's display makes up for that
// by itself, so the turn is undone.
class DisplaySink final : public Plugin {
    void Open() override { m_window.emplace(); }

    void Close() override {
        m_window.reset();
        m_start.reset();
    }

    void Take(const Buffer& buffer) override {
        const auto* frame = Expect<Frame>(buffer, KvxCategory::Display);
        if (!frame || (format().Get<bool>("sync") && !WaitFor(*frame)) || Number("enable") == 0)
            return;
        const int turn = format().Get<bool>("upright") ? -Number("rotation") : 0;
        if (!m_window->Show(Turned(m_turner, *frame, turn), {.place = Place(), .order = Number("dispzorder")}))
            Fail(KvxCategory::Display, EINVAL, "cannot show that window");
    }

    bool WaitFor(const Frame& frame) {
        if (!m_start)
            m_start = board::Now() - frame.time();
        return !pipe().stopping().WaitUntil(*m_start + frame.time());
    }

    Rect Place() const {
        Rect place = format().Get<Rect>("disprect");
        place.width = std::min<int64_t>(place.width, int64_t{kPanelWidth} - place.x);
        place.height = std::min<int64_t>(place.height, int64_t{kPanelHeight} - place.y);
        return place;
    }

    std::optional<PanelWindow> m_window;
    std::optional<Instant> m_start;
    FilterGraph m_turner;
};

}  // namespace

KvxPlugin MakeDisplaySink() { return std::make_shared<DisplaySink>(); }

}  // namespace media
