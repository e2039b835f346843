/*
 * Plays video files with sound against a clock, and saves single pictures as JPEG. The KVXPLAYER
 * functions make their changes through KvxPlayer::Change(), which stops the playing thread,
 * applies the change, shows the picture for the position and starts the thread again if playback
 * goes on. That thread runs KvxPlayer::Run(), which feeds sound, shows pictures when they are due
 * and sends the events. Media has to be set before playing, because setting it stops the player
 * and clears what was loaded.
 */
#include "platform/media/play/kvxplayer.h"

#include "platform/media/codec/encoder.h"
#include "platform/media/play/sound_feed.h"
#include "platform/media/play/stage.h"
#include "platform/os/file.h"
#include "platform/os/worker.h"

using namespace media;

// Its thread lives only while the position moves. A call that changes anything ends the thread first and starts a new
// one afterwards, so nothing here needs a lock.
struct KvxPlayer {
    enum class State { Stopped, Paused, Playing };

    const std::function<void(KvxEvent)> onEvent;
    Arrangement arrangement;

    Stage stage;
    std::optional<Track> sound;
    std::vector<KvxMediaInfo> files;
    Duration length{};
    bool still = false;

    State state = State::Stopped;
    Duration start{};
    std::optional<Instant> startedAt;  // while the position moves on from `start`
    bool announced = false;
    // Set by the playing thread while callers may read it, hence atomic. Only KVXPLAYER_Stop()
    // clears it.
    std::atomic<bool> failed = false;
    // Declared last and so destroyed first, while the members that Run() uses still exist.
    Worker worker;

    // Started at 2 s and running for 3 s, this gives 5 s, or 4 s if that is the length.
    Duration Position() const { return std::min(startedAt ? start + (board::Now() - *startedAt) : start, length); }

    void Hold() {
        worker.Stop();
        // The position has to be read before `startedAt` is cleared, or the time played since
        // `start` would be lost.
        start = Position();
        startedAt.reset();
    }

    // Holds, has `change` made, shows the result and goes on.
    int Change(auto change) {
        Hold();
        change();
        // Judged after the change, so a change to Stopped succeeds without showing anything, even
        // after a failure. In other states an earlier failure makes every change return -1.
        if (state == State::Stopped || (!failed && stage.Show(start, arrangement) && GoOn()))
            return 0;
        failed = true;
        return -1;
    }

    bool GoOn() {
        if (state != State::Playing || still)
            return true;
        // Set before the thread starts, because Run() reads it without a lock.
        startedAt = board::Now();
        return worker.Start("play", [this] { Run(); });
    }

    void Run();
};

namespace {

using State = KvxPlayer::State;

int Result(bool success) { return success ? 0 : -1; }

Duration FromMilliseconds(int64_t count) {
    // Limits the value to about 24.8 days either way, which keeps the later negation and sums far
    // from overflow.
    return std::chrono::milliseconds(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX));
}

KvxMediaInfo InfoOf(const Track& video) {
    const Demuxer& file = video.file();
    KvxMediaInfo info{.videoTracks = static_cast<int>(file.VideoStreams().size()),
                      .size = video.PictureSize(),
                      .videoLength = board::ToMilliseconds(video.Length())};
    if (const auto audio = file.AudioStreams(); !audio.empty())
        info.audioLength = board::ToMilliseconds(file.Length(*audio.front()));
    return info;
}

// To `origin` + `distance`, where no origin means the present position.
int Move(KvxPlayer& player, std::optional<Duration> origin, Duration distance) {
    if (player.state == State::Stopped || player.still)
        return -1;
    // The origin is resolved inside the change, after Hold() has brought `start` up to date. At 50
    // s of 60 s, 20 s forward ends at 60 s and 70 s back at 0.
    return player.Change(
        [&] { player.start = std::clamp(origin.value_or(player.start) + distance, Duration(0), player.length); });
}

int Enter(KvxPlayer& player, State from, State to) {
    return player.state == from ? player.Change([&] { player.state = to; }) : -1;
}

int WriteJpeg(const std::string& path, const Frame& frame, int quality) {
    const MemBlock jpeg = frame ? EncodeJpeg(frame, quality) : MemBlock();
    return Result(!jpeg.empty() && write_file(path, {reinterpret_cast<const char*>(jpeg.data()), jpeg.size()}));
}

}  // namespace

// The clock leads: when decoding cannot keep up, pictures are left out and the sound goes on.
void KvxPlayer::Run() {
    // Resuming or seeking starts a new thread but sends no second start event; KVXPLAYER_Stop()
    // resets the flag.
    if (!std::exchange(announced, true))
        onEvent(KVX_EVT_START);
    std::optional<SoundFeed> feed;
    if (sound)
        feed.emplace(*sound, start);

    for (Duration position = start; position < length && !stage.Ended();) {
        if (feed)
            feed->Feed(position);
        // Wakes for whichever comes first: the next picture, the next portion of sound or the end.
        const Duration wakeUp = std::min({stage.nextChange(), position + SoundFeed::kFeedPeriod, length});
        // The wake-up time is counted from `startedAt`, not from now, so delays do not add up:
        // from a start at 10 s, a picture due at 10.04 s is shown 40 ms after `startedAt`. An
        // interrupted sleep ends the run without an event.
        if (!worker.SleepUntil(*startedAt + (wakeUp - start)))
            return;
        // Read from the clock again, so after a delay the stage is asked for the present picture
        // and those in between are skipped.
        position = Position();
        if (position >= stage.nextChange() && !stage.Show(position, arrangement)) {
            failed = true;
            return onEvent(KVX_EVT_ERR);
        }
    }
    // The state stays Playing and the position rests at the length, so a seek backwards plays on
    // from there.
    onEvent(KVX_EVT_EOS);
}

KvxPlayerHandle KVXPLAYER_Init(std::function<void(KvxEvent)> onEvent) {
    return KvxPlayerHandle(new KvxPlayer{.onEvent = std::move(onEvent)});
}

void KVXPLAYER_Deinit::operator()(KvxPlayer* player) const { delete player; }

int KVXPLAYER_SetMedia(KvxPlayer& player, const KvxMedia& media) {
    KVXPLAYER_Stop(player);
    Stage& stage = player.stage;
    for (const std::string& path : media.paths) {
        // Loading ends at the first path that the stage does not take. The files before it stay in
        // use, and the call fails only if there are none.
        if (!stage.Add(Track::OpenVideo(path)))
            break;
        player.files.push_back(InfoOf(stage.track(stage.channels() - 1)));
    }
    if (player.files.empty())
        return -1;

    const KvxMediaInfo& first = player.files.front();
    // Further tracks are opened only when a single path was given. A file with three video tracks
    // adds tracks 1 and 2 here, while `files` keeps its one entry.
    for (int track = 1; media.paths.size() == 1 && track < std::min(first.videoTracks, KVXPLAYER_MAX_TRACK); ++track)
        stage.Add(Track::OpenVideo(media.paths.front(), track));
    if (first.audioLength)
        player.sound = Track::OpenSound(media.paths.front());
    player.still = media.still;
    // A length of zero holds the position of a still at zero, and GoOn() starts no thread for it.
    player.length = media.still ? Duration(0) : stage.Length();
    return 0;
}

std::optional<KvxMediaInfo> KVXPLAYER_GetMediaInfo(KvxPlayer& player, int file) {
    return file >= 0 && file < std::ssize(player.files) ? std::optional(player.files[file]) : std::nullopt;
}

int KVXPLAYER_Play(KvxPlayer& player) { return Enter(player, State::Stopped, State::Playing); }
int KVXPLAYER_Pause(KvxPlayer& player) { return Enter(player, State::Playing, State::Paused); }
int KVXPLAYER_Resume(KvxPlayer& player) { return Enter(player, State::Paused, State::Playing); }

int KVXPLAYER_Stop(KvxPlayer& player) {
    return player.Change([&] {
        // Change() sees this state afterwards and neither shows a picture nor starts the thread.
        // The arrangement is left for the next media; KVXPLAYER_Reset() clears it too.
        player.state = State::Stopped;
        player.stage = Stage();
        player.sound.reset();
        player.files.clear();
        player.start = player.length = {};
        player.failed = player.announced = false;
    });
}

int KVXPLAYER_Reset(KvxPlayer& player) {
    const int result = KVXPLAYER_Stop(player);
    player.arrangement = {};
    return result;
}

int KVXPLAYER_Seek(KvxPlayer& player, int64_t position) {
    return Move(player, Duration(0), FromMilliseconds(position));
}
int KVXPLAYER_Forward(KvxPlayer& player, int64_t distance) {
    return Move(player, std::nullopt, FromMilliseconds(distance));
}
int KVXPLAYER_Rewind(KvxPlayer& player, int64_t distance) {
    return Move(player, std::nullopt, -FromMilliseconds(distance));
}

std::optional<int64_t> KVXPLAYER_GetDuration(KvxPlayer& player) {
    if (player.state == State::Stopped)
        return std::nullopt;
    return board::ToMilliseconds(player.length);
}

std::optional<int64_t> KVXPLAYER_GetPlayPos(KvxPlayer& player) {
    if (player.state == State::Stopped || player.failed)
        return std::nullopt;
    return board::ToMilliseconds(player.Position());
}

int KVXPLAYER_SetDisplayDev(KvxPlayer& player, int channel, const KvxDisplayDev& device, bool primary) {
    // The window is checked only when the device is being enabled, so switching one off works with
    // any window.
    if (channel < 0 || channel >= KVXPLAYER_MAX_TRACK || (device.enable && !device.window.IsOnPanel()))
        return -1;
    return player.Change([&] {
        player.arrangement.devices[channel] = device;
        if (primary)
            player.arrangement.zoom = {};
    });
}

int KVXPLAYER_Zoom(KvxPlayer& player, Rect area) {
    return player.Change([&] { player.arrangement.zoom = area; });
}

int KVXPLAYER_SetDewarp(KvxPlayer& player, std::optional<DewarpView> view) {
    return player.Change([&] { player.arrangement.dewarp = view; });
}

int KVXPLAYER_Capture(KvxPlayer& player, const std::string& path, int quality) {
    Frame shown;
    // The picture is fetched while the thread is stopped. Encoding and writing follow after
    // playback has gone on, so they do not hold it up.
    player.Change([&] { shown = player.stage.mainPicture(); });
    return WriteJpeg(path, shown, quality);
}

int KVXPLAYER_ExtractFrame(const PlayFrameRequest& request) {
    auto track = Track::OpenVideo(request.source.str());
    if (!track)
        return -1;
    const Frame frame = track->PictureAt(FromMilliseconds(std::max(request.position, 0)));
    const Size whole = frame.size();
    // Limits each side to the picture's own, so nothing is enlarged: 1920x1080 asked of a 1280x720
    // picture gives 1280x720. An empty size leaves the frame unscaled.
    const Size wanted{std::min(request.width, whole.width), std::min(request.height, whole.height)};
    return WriteJpeg(request.output.str(), wanted.empty() ? frame : Scaler().Scale(frame, wanted), request.quality);
}
