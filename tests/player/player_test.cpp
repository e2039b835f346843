// The test stands in for dashview, and looks at the video layers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "common/play_request.h"
#include "common/text.h"
#include "platform/board/child.h"
#include "platform/board/sim/link.h"
#include "platform/media/thumbnail/thumb_file.h"
#include "platform/os/file.h"
#include "platform/os/fisheye_memory.h"
#include "platform/os/ipc_queue.h"

namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

constexpr char kFront[] = "/mnt/mmc/front.avi", kRear[] = "/mnt/mmc/rear.avi", kBad[] = "/mnt/mmc/bad.avi";
constexpr char kRound[] = "/mnt/mmc/round.avi";  // from a 360-degree lens
constexpr int kFrontMark = 4, kRearMark = 18, kCornerMark = 11;

// Twenty seconds at ten frames a second. The quarters are grey in steps of ten: above the second and its tenths, below
// the camera's mark and kCornerMark.
void MakeClip(const char* path, int mark, board::Size size = {320, 240}) {
    const std::string picture = Format(
        "color=s=16x16:r=10:d=20,geq=cb=128:cr=128:lum='16+10*if(lt(Y,8),if(lt(X,8),trunc(N/"
        "10),mod(N,10)),if(lt(X,8),%d,%d))',"
        "scale=%d:%d:flags=neighbor",
        mark, kCornerMark, size.width, size.height);
    ASSERT_EQ(board::Run({"ffmpeg",
                          "-v",
                          "error",
                          "-f",
                          "lavfi",
                          "-i",
                          picture,
                          "-f",
                          "lavfi",
                          "-i",
                          "sine=r=16000:d=20",
                          "-c:v",
                          "libx264",
                          "-preset",
                          "ultrafast",
                          "-qp",
                          "5",
                          "-g",
                          "10",
                          "-c:a",
                          "pcm_s16le",
                          path}),
              0);
}

int StepOf(board::Pixel pixel) { return static_cast<int>(std::lround((pixel & 0xff) * 219.0 / 255 / 10)); }

struct Seen {
    board::Rect window;
    int quarters[4];

    int frame() const { return quarters[0] * 10 + quarters[1]; }
    int mark() const { return quarters[2]; }
};

// The largest first.
std::vector<Seen> Windows() {
    std::vector<Seen> windows;
    for (const board::sim::Layer& layer : board::sim::State().video) {
        Seen seen;
        for (uint32_t version = 1; version % 2 || version != layer.version;) {
            version = layer.version;
            const auto [x, y, width, height] = seen.window = layer.window;
            for (int i = 0; i < 4; ++i)
                seen.quarters[i] =
                    StepOf(layer.pixels[height * (1 + i / 2 * 2) / 4 * width + width * (1 + i % 2 * 2) / 4]);
        }
        if (seen.window.width > 0)
            windows.push_back(seen);
    }
    std::ranges::sort(windows, std::greater{}, [](const Seen& seen) { return seen.window.width; });
    return windows;
}

PlayRequest Request(const char* first, const char* second = "") {
    PlayRequest request{.playSpeed = 1, .pipType = PIP_TYPE_FRONT};
    request.filePath[0] = first;
    request.filePath[1] = second;
    return request;
}

class Player : public testing::Test {
protected:
    void SetUp() override {
        IPCMessageInit("DashView");
        MakeClip(kFront, kFrontMark);
    }

    void TearDown() override {
        if (m_player) {
            Await(Tell(IPC_MSG_ID_DASHREVIEW_STOP), IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_STOP);
            kill(m_player->pid(), SIGTERM);
            EXPECT_EQ(m_player->Wait(), 0);
        }
    }

    void Launch(board::Arguments options = {}) {
        options.insert(options.begin(), "dashreview");
        m_player = board::Child::Start(options);
    }

    PlayRequest Play(const PlayRequest& request, IpcId reply = IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_START) {
        if (!m_player)
            Launch();
        return Await(Tell(IPC_MSG_ID_DASHREVIEW_PLAY, request), reply);
    }

    static bool Tell(IpcId id, const auto&... payload) {
        return IPCMessageSend(IPCMessage::Make(IPC_MSG_TYPE_DASHREVIEW, id, payload...));
    }

    // The first reply of that kind that `fits`.
    static PlayRequest Await(bool sent, IpcId id, std::function<bool(const PlayRequest&)> fits = {}) {
        for (const auto deadline = board::Now() + 30s; sent && board::Now() < deadline;)
            if (const auto reply = IPCMessageReceiveBlocked(IPC_MSG_TYPE_DASHVIEW); reply && reply->id == id)
                if (const auto status = reply->As<PlayRequest>().value(); !fits || fits(status))
                    return status;
        ADD_FAILURE() << "no " << IpcIdName(id);
        return {};
    }

    // Its answer also tells that all before it has been done.
    static PlayRequest Pause() {
        return Await(Tell(IPC_MSG_ID_DASHREVIEW_PAUSE), IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_PAUSED);
    }

    static PlayRequest JumpDone(bool sent) {
        Await(sent, IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_RESUME);
        return Await(sent, IPC_MSG_ID_DASHVIEW_PLAYER_UPDATE,
                     [](const PlayRequest& status) { return status.playSpeed == 1; });
    }

    std::optional<board::Child> m_player;
};

TEST_F(Player, ShowsTheFrameOfItsPositionThroughSeeksAndJumpsAndReportsTheEndOnce) {
    Launch({Format("-f%s", kFront)});
    const PlayRequest started = Await(true, IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_START);
    EXPECT_EQ(std::tuple(started.chNum, started.width[0], started.totalTime), std::tuple(1, 320, 20'000));

    Await(true, IPC_MSG_ID_DASHVIEW_PLAYER_UPDATE, [](const PlayRequest& status) { return status.playTime > 500; });
    EXPECT_GT(Windows().at(0).frame(), 0);

    int position = 0;
    for (const int target : {12'550, 5'250}) {
        Tell(IPC_MSG_ID_DASHREVIEW_SEEK, target);
        position = Pause().playTime;
        EXPECT_THAT(position, AllOf(Ge(target), Le(target + 1000)));
        EXPECT_EQ(Windows().at(0).frame(), position / 100);
    }
    EXPECT_THAT(JumpDone(Tell(IPC_MSG_ID_DASHREVIEW_FF, 9)).playTime - position, AllOf(Ge(9'500), Le(11'500)));
    Pause();
    EXPECT_LT(JumpDone(Tell(IPC_MSG_ID_DASHREVIEW_REW, -30)).playTime, 1000);

    Tell(IPC_MSG_ID_DASHREVIEW_SEEK, 19'500);
    EXPECT_EQ(Await(true, IPC_MSG_ID_DASHVIEW_PLAYER_END_OF_FILE).playStatus, PLAY_STATUS_STOPPED);
    EXPECT_TRUE(Windows().empty());
    Tell(IPC_MSG_ID_DASHREVIEW_CB_EOS);
    Tell(IPC_MSG_ID_DASHREVIEW_PAUSE);
    EXPECT_EQ(IPCMessageReceiveBlocked(IPC_MSG_TYPE_DASHVIEW, 20s).value().id, IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_PAUSED);

    Play(Request(kFront));
    Await(Tell(IPC_MSG_ID_DASHREVIEW_FF, INT32_MAX), IPC_MSG_ID_DASHVIEW_PLAYER_END_OF_FILE);
}

TEST_F(Player, KeepsTheCamerasInStepInEveryLayout) {
    MakeClip(kRear, kRearMark);
    EXPECT_EQ(Play(Request(kFront, kRear)).chNum, 2);
    Tell(IPC_MSG_ID_DASHREVIEW_SEEK, 7'300);

    const std::pair<PipType, std::vector<int>> kLayouts[] = {{PIP_TYPE_REAR, {kRearMark}},
                                                             {PIP_TYPE_FRONT_REAR, {kFrontMark, kRearMark}},
                                                             {PIP_TYPE_FRONT, {kFrontMark}},
                                                             {PIP_TYPE_REAR_FRONT, {kRearMark, kFrontMark}}};
    for (const auto& [type, marks] : kLayouts) {
        Tell(IPC_MSG_ID_DASHREVIEW_PIP_TYPE, int32_t{type});
        board::Sleep(300ms);
        const int frame = Pause().playTime / 100;
        std::vector<int> seen;
        for (const Seen& window : Windows()) {
            EXPECT_EQ(window.frame(), frame);
            seen.push_back(window.mark());
        }
        EXPECT_EQ(seen, marks);
    }
    EXPECT_EQ(Windows().at(1).window, (board::Rect{224, 0, 96, 72}));
    EXPECT_GE(Windows().at(0).frame(), 73 + 8) << "a change of layout has to end the pause";
}

TEST_F(Player, ZoomsAndCapturesWhatItShows) {
    Play(Request(kFront));
    Tell(IPC_MSG_ID_DASHREVIEW_ZOOM, PlayZoom{.zoomStep = 2, .x = 0, .y = 140, .lw = 320, .lh = 100});
    PlayCapturePath path;
    path = "/mnt/mmc/shown.jpg";
    Await(Tell(IPC_MSG_ID_DASHREVIEW_CAPTURE, path), IPC_MSG_ID_DASHVIEW_PLAYER_CAPTURE_SUCCESS);
    const auto lowerHalf = testing::ElementsAre(kFrontMark, kCornerMark, kFrontMark, kCornerMark);
    EXPECT_THAT(Windows().at(0).quarters, lowerHalf);

    Tell(IPC_MSG_ID_DASHREVIEW_ZOOM_EXIT, kUnzoomed);
    const int frame = Pause().playTime / 100;
    EXPECT_EQ(Windows().at(0).frame(), frame);

    PlayRequest still = Request("/mnt/mmc/shown.jpg");
    still.playFileType = PLAY_FILE_STILL;
    Play(still);
    EXPECT_THAT(Windows().at(0).quarters, lowerHalf);
    EXPECT_EQ(Pause().playStatus, PLAY_STATUS_PLAYING);

    PlayFrameRequest extract{.position = 3'400, .width = 160, .height = 120, .quality = 90};
    extract.source = kFront;
    extract.output = path.str();
    Tell(IPC_MSG_ID_DASHREVIEW_THUMB, extract);
    Play(still);
    EXPECT_EQ(Windows().at(0).frame(), 34);

    path = "/mnt/mmc/no/such/folder.jpg";
    Await(Tell(IPC_MSG_ID_DASHREVIEW_CAPTURE, path), IPC_MSG_ID_DASHVIEW_PLAYER_CAPTURE_FAIL);
}

TEST_F(Player, SaysWhyItCannotPlayAndGoesOn) {
    const auto failure = [&](const PlayRequest& request) {
        const PlayRequest status = Play(request, IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_ERROR);
        EXPECT_EQ(status.playStatus, PLAY_STATUS_STOPPED);
        return status.errorStatus;
    };
    EXPECT_EQ(failure(Request(kFront, kBad)), PLAY_ERROR_NO_FILE);

    const std::string whole = ReadFile(kFront, 1 << 24).value();
    for (const std::string& content :
         {std::string(), std::string(5000, 'x'), whole.substr(0, whole.find("movi") + 4)}) {
        write_file(kBad, content);
        EXPECT_EQ(failure(Request(kBad)), PLAY_ERROR_ENGINE);
        PlayRequest still = Request(kBad);
        still.playFileType = PLAY_FILE_STILL;
        EXPECT_EQ(failure(still), PLAY_ERROR_ENGINE);
    }

    write_file(kBad, whole.substr(0, whole.size() / 20));
    Play(Request(kBad));
    const auto start = board::Now();
    Await(true, IPC_MSG_ID_DASHVIEW_PLAYER_END_OF_FILE);
    EXPECT_LT(board::Now() - start, 10s) << "a file that was cut ends where its pictures do";
}

TEST_F(Player, ARefusedRequestLeavesTheRunningClipAloneAndResetEndsIt) {
    write_file(kBad, "");
    EXPECT_EQ(Play(Request(kFront, kBad)).chNum, 1) << "a damaged rear file must not cost the front picture";
    Tell(IPC_MSG_ID_DASHREVIEW_SEEK, 10'000);
    Play(Request(kBad));
    Play(Request(kRear), IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_ERROR);
    const PlayRequest paused = Pause();
    EXPECT_EQ(paused.playStatus, PLAY_STATUS_PAUSED);
    EXPECT_GE(Windows().at(0).frame(), 100);

    Tell(IPC_MSG_ID_DASHREVIEW_RESET);
    EXPECT_EQ(Pause().playStatus, PLAY_STATUS_STOPPED);
    EXPECT_TRUE(Windows().empty());
}

TEST_F(Player, FallsSilentAfterAnEngineErrorSoThatTheScreenNotices) {
    const std::string whole = ReadFile(kFront, 1 << 24).value();
    write_file(kRear, whole.substr(0, whole.find("movi") + 4));
    Play(Request(kFront, kRear));
    Tell(IPC_MSG_ID_DASHREVIEW_PIP_TYPE, int32_t{PIP_TYPE_REAR});
    Await(Tell(IPC_MSG_ID_DASHREVIEW_RESUME), IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_RESUME);
    EXPECT_FALSE(IPCMessageReceiveBlocked(IPC_MSG_TYPE_DASHVIEW, 2500ms));
}

TEST_F(Player, AFirstFileThatFailsEndsItAndItsSuccessorIgnoresWhatWasLeftForIt) {
    Launch({Format("-f%s", kBad)});
    Await(true, IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_ERROR);
    EXPECT_TRUE(board::FindProcesses("dashreview").empty());
    EXPECT_EQ(m_player->Wait(), 0);

    Tell(IPC_MSG_ID_DASHREVIEW_STOP);
    Launch({Format("-f%s", kFront), "-s-2"});
    EXPECT_EQ(Await(true, IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_START).playTime, 19'000);
    EXPECT_THAT(Await(true, IPC_MSG_ID_DASHVIEW_PLAYER_UPDATE).playTime, AllOf(Ge(17'000), Le(18'500)));
}

TEST_F(Player, MovesOnlyItsOwnViewsOfTheSharedRecord) {
    const FishEyeMemory shared = FishEyeSharedMemInit().value();
    FishEyeInfo before{.mode = FISHEYE_MODE_QUAD};
    before.view[1] = {.pan = 10, .tilt = 60, .zoom = 10};
    constexpr std::byte kForeign{0xa5};
    std::ranges::fill(std::as_writable_bytes(std::span(&before.view[kFishEyeAdasView], 1)), kForeign);
    shared.Store(before);
    Play(Request(kFront));

    for (const int view : {1, -1, kFishEyeAdasView, 1000})
        for (const FishEyeDirection direction : {FISHEYE_PAN_BACK, FISHEYE_ZOOM_IN, FISHEYE_TILT_UP})
            Tell(IPC_MSG_ID_DASHREVIEW_FISHEYE_MOVE_CONTROL,
                 FishEyeMoveControl{
                     .view = view, .pan = 10, .tilt = 50, .mode = FISHEYE_MODE_QUAD, .direction = direction});
    Tell(IPC_MSG_ID_DASHREVIEW_FISHEYE_MOVE_CONTROL_END);
    Pause();
    const FishEyeInfo after = shared.Load();
    EXPECT_EQ(std::tuple(after.view[1].pan, after.view[1].tilt, after.view[1].zoom), std::tuple(360, 73, 11));
    EXPECT_THAT(BytesOf(after.view[kFishEyeAdasView]), Each(kForeign)) << "the sixth entry is not the player's";
}

// The screen steps on from the view that it believes is shown, so every clip has to come up in it.
TEST_F(Player, ShowsEachClipOfTheRoundLensInTheLastChosenViewFromItsFirstPicture) {
    MakeClip(kRound, kFrontMark, {240, 240});
    FishEyeMode chosen = FISHEYE_MODE_PANORAMA;
    FishEyeSharedMemInit().value().Store({.mode = static_cast<uint8_t>(chosen)});
    for (const FishEyeMode next : {FISHEYE_MODE_PANORAMA_SPLIT, FISHEYE_MODE_PANORAMA_FRONT}) {
        Play(Request(kRound));
        Pause();
        const Seen started = Windows().at(0);
        EXPECT_NE(std::pair(started.mark(), started.quarters[3]), std::pair(kFrontMark, kCornerMark))
            << "view " << chosen << " shows the lens's picture as it is";
        Tell(IPC_MSG_ID_DASHREVIEW_360_MODE, FishEyeMoveControl{.mode = chosen});
        Pause();
        EXPECT_THAT(Windows().at(0).quarters, testing::ElementsAreArray(started.quarters)) << "view " << chosen;

        Tell(IPC_MSG_ID_DASHREVIEW_360_MODE, FishEyeMoveControl{.mode = chosen = next});
        Await(Tell(IPC_MSG_ID_DASHREVIEW_STOP), IPC_MSG_ID_DASHVIEW_PLAYER_PLAY_STOP);
    }
}

TEST_F(Player, ThumbnailsSurviveABadFileAndTheirDecodersDeath) {
    ThumbFile library;
    ThumbPicture picture{.size = {132, 80}};
    const auto second = [&](int pos) {
        picture.pos = pos;
        return library.thumb_file_fetch(kFront, picture) ? StepOf(static_cast<uint8_t>(picture.pixels[0])) : -1;
    };
    EXPECT_EQ(second(4), 4);
    EXPECT_FALSE(library.thumb_file_fetch(kBad, picture));
    EXPECT_EQ(second(100), 19);

    kill(board::FindProcesses("thumbnailer").at(0), SIGKILL);
    second(2);
    EXPECT_EQ(second(2), 2);
}

}  // namespace
