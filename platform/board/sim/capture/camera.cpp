#include "platform/board/camera.h"

#include <unistd.h>

#include "platform/board/sim/capture/pace.h"
#include "platform/board/sim/capture/source.h"

namespace board {
namespace {

constexpr int kLargestSide = 4096, kHighestFps = 120;

// Each camera has a second device, which is meant for the panel.
struct Wiring {
    const char* device;
    sim::CameraSide side;
    const char* video;  // what --front and --rear put in place of the road
};
constexpr Wiring kWirings[] = {{"/dev/video0", sim::kFrontCamera, "/run/camera/front"},
                               {"/dev/video1", sim::kFrontCamera, "/run/camera/front"},
                               {"/dev/video2", sim::kRearCamera, "/run/camera/rear"},
                               {"/dev/video3", sim::kRearCamera, "/run/camera/rear"}};

template <class T>
T Fail(int error) {
    errno = error;
    return {};
}

class SimulatedCamera final : public Camera {
public:
    SimulatedCamera(const CameraSetup& setup, sim::CameraSide side, std::unique_ptr<sim::Source> source)
        : m_size(setup.size), m_side(side), m_source(std::move(source)), m_pace(setup.fps, setup.buffers) {
        if (const sim::SharedState& state = sim::State(); state.pictureWidth > 0)
            m_size = {state.pictureWidth, state.pictureHeight};
    }

    Size size() const override { return m_size; }

    std::optional<Instant> Read(const YuvImage& into, Instant deadline, const Event& interrupt) override {
        while (const auto number = m_pace.Take(1, interrupt)) {
            const Instant taken = m_pace.TimeOf(*number);
            if (HasSignal())
                return m_source->Draw(into, taken) ? taken : Fail<std::optional<Instant>>(EIO);
            if (taken >= deadline)
                break;
        }
        return Fail<std::optional<Instant>>(ETIMEDOUT);
    }

    bool Tune(const std::string&) override { return true; }

private:
    bool HasSignal() const {
        const sim::SharedState& state = sim::State();
        return !state.scene.views[m_side].stalled && (m_side == sim::kFrontCamera || state.rear.GivesPicture());
    }

    Size m_size;
    const sim::CameraSide m_side;
    const std::unique_ptr<sim::Source> m_source;
    sim::Pace m_pace;
};

bool IsPossible(const CameraSetup& setup) {
    const auto fits = [](int side) { return side > 0 && side <= kLargestSide && side % 2 == 0; };
    return fits(setup.size.width) && fits(setup.size.height) && setup.fps > 0 && setup.fps <= kHighestFps;
}

}  // namespace

std::unique_ptr<Camera> Camera::Open(const CameraSetup& setup) {
    const auto wiring = std::ranges::find(kWirings, setup.device, &Wiring::device);
    if (wiring == std::end(kWirings))
        return Fail<std::unique_ptr<Camera>>(ENOENT);
    if (!IsPossible(setup))
        return Fail<std::unique_ptr<Camera>>(EINVAL);

    auto source = access(wiring->video, F_OK) == 0 ? sim::OpenLoopedVideo(wiring->video)
                                                   : sim::MakeRoad(sim::State().scene, wiring->side);
    if (!source)
        return Fail<std::unique_ptr<Camera>>(EIO);
    return std::make_unique<SimulatedCamera>(setup, wiring->side, std::move(source));
}

}  // namespace board
