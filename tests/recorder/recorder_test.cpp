#include <gmock/gmock.h>

#include "platform/os/file.h"
#include "platform/os/ipc_queue.h"
#include "platform/os/system_queue.h"
#include "recorder/auto_test.h"
#include "recorder/control.h"
#include "recorder/fisheye_control.h"
#include "recorder/messages.h"
#include "recorder/state.h"
#include "recorder/vvr/adas.h"
#include "recorder/vvr/cards.h"
#include "recorder/vvr/closing.h"
#include "recorder/vvr/naming.h"
#include "recorder/vvr/overlay.h"
#include "tests/support/test_board.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Recorder : public testing::Test {
protected:
    Recorder() {
        IPCMessageInit("DashHub");
        SystemMessageInit("DashCapture");
    }
    ~Recorder() override { SystemMessageRemove(); }

    static std::vector<int> Reports() {
        std::vector<int> ids;
        while (const auto message = IPCMessageReceive(IPC_MSG_TYPE_DASHHUB))
            ids.push_back(message->id);
        return ids;
    }

    // What the controller hears of a frame that shows every cause at once.
    static std::vector<int> WarningsAt(std::optional<uint8_t> speed, int channel = 0) {
        g_recorder.userData.Store(
            {.status = static_cast<uint8_t>(speed ? USER_DATA_GPS : 0), .speed = speed.value_or(90)});
        RECORD_VVR_ExtAdasCallback(channel, {channel, true, ADAS_LANE_LEFT, 1, 1, ADAS_LIGHT_GREEN, 1});
        return Reports();
    }

    TestBoard m_board;
};

TEST_F(Recorder, WarningsDependOnTheSpeedAndOnHowLongItHasBeenKnown) {
    EXPECT_THAT(WarningsAt(90), IsEmpty());
    m_board.Advance(1999ms);
    EXPECT_THAT(WarningsAt(90), IsEmpty());
    m_board.Advance(1ms);
    EXPECT_THAT(WarningsAt(50), ElementsAre(IPC_MSG_ID_DASHHUB_ADAS_LDWS, IPC_MSG_ID_DASHHUB_ADAS_FCWS));
    EXPECT_THAT(WarningsAt(50, 1), ElementsAre(IPC_MSG_ID_DASHHUB_ADAS_RCWS));
    EXPECT_THAT(WarningsAt(49), IsEmpty());
    EXPECT_THAT(WarningsAt(49, 1), IsEmpty());
    EXPECT_THAT(WarningsAt(0), ElementsAre(IPC_MSG_ID_DASHHUB_ADAS_SIGNAL, IPC_MSG_ID_DASHHUB_ADAS_STOPANDGO));

    EXPECT_THAT(WarningsAt(std::nullopt), IsEmpty());
    EXPECT_THAT(WarningsAt(90), IsEmpty());
}

TEST_F(Recorder, ANameThatIsTakenMovesOnAndTheLastIndexIsReported) {
    const FileNameRequest request{.time = {2023, 12, 31, 23, 59, 59}, .mark = "NOML", .extension = "tmp"};
    TouchFile("/mnt/mmc/00000007_20231231_235959_NOML_1.avi");
    EXPECT_EQ(RECORD_VVR_MakeFileName("/mnt/mmc", request, 6), "/mnt/mmc/00000007_20240101_000000_NOML_1.tmp");
    EXPECT_TRUE(RECORD_VVR_MakeFileName("/mnt/mmc", request, kMaxFileIndex - 1));
    EXPECT_FALSE(RECORD_VVR_MakeFileName("/mnt/mmc", request, kMaxFileIndex));

    // The record thread tells the controller, with the status block.
    const auto posted = SystemMessageReceive(RECORD_MSG_TYPE_RECORD);
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->id, RECORD_MSG_ID_DASHCAPTURE_SD_INDEX_FULL);
}

TEST_F(Recorder, RemovesOnlyWhatIsInARecordingFolder) {
    MakeFolder("/mnt/mmc/NOML");
    for (const char* path : {"/mnt/mmc/NOML/a.AVI", "/mnt/mmc/NOML/a.tmp", "/mnt/mmc/kept.avi"})
        TouchFile(path);
    RECORD_VVR_RecRemoveSimple("/mnt/mmc/NOML/a.AVI");
    RECORD_VVR_RecRemoveSimple("/mnt/mmc/NOML/../kept.avi");
    FileRemoveCommand command;
    command.path = "/mnt/mmc/kept.avi";
    RECORD_VVR_RecRemove(command);
    EXPECT_THAT(*ListFolder("/mnt/mmc/NOML"), IsEmpty());
    EXPECT_TRUE(ExistsFile("/mnt/mmc/kept.avi"));
}

// The drive folder's share of a 21 MB card, with the rear camera's files of the size given.
int DriveRecordingsLeftWith(int32_t rearSize) {
    constexpr int32_t kFrontSize = 1 << 20;
    DashCaptureInfo info;
    info.sdRatio[0] = {.ratioDrive = 50, .infEnable = 1};
    info.fixedSize.fixedDrv[0] = kFrontSize;
    info.fixedSize.fixedDrv[1] = rearSize;
    g_recorder.info.Store(info);
    EXPECT_EQ(RECORD_VVR_SD_Init(RECORD_TYPE_DRIVE).result, 0);
    const int left = RECORD_VVR_FileMan_FileData(-1).drive;
    RECORD_VVR_FileMan_DeInit();
    return left;
}

TEST_F(Recorder, AFileSizeBelowZeroInTheStatusBlockCountsAsNone) {
    m_board.Do("card size 21");
    const int withoutRear = DriveRecordingsLeftWith(0);
    EXPECT_GT(withoutRear, 0);
    EXPECT_EQ(DriveRecordingsLeftWith(-(1 << 20)), withoutRear);
    EXPECT_EQ(DriveRecordingsLeftWith(INT32_MIN), withoutRear);
}

// The drive count left after the engine removes a file, when there was no room for one more drive file.
int DriveCountAfterRemoving(RecordType type, int channel, bool sdFull = false) {
    g_recorder.fileData.Store({.drive = 0});
    g_isSdFull = sdFull;
    RECORD_VVR_RecDone({.type = type, .channel = channel}, "/mnt/mmc/x.avi", KVXBB_FILE_EMPTY, false);
    g_isSdFull = false;
    RECORD_VVR_ResetEventCount();
    return g_recorder.fileData.Load().drive;
}

TEST_F(Recorder, ARemovedFrontFileOfAnyKindLeavesRoomForADriveFile) {
    for (const RecordType type : {RECORD_TYPE_DRIVE, RECORD_TYPE_EVENT, RECORD_TYPE_PARK, RECORD_TYPE_MANUAL})
        EXPECT_EQ(DriveCountAfterRemoving(type, kFrontChannel), 1) << "record type " << type;
    EXPECT_EQ(DriveCountAfterRemoving(RECORD_TYPE_EVENT, kRearChannel), 0);
    EXPECT_EQ(DriveCountAfterRemoving(RECORD_TYPE_EVENT, kFrontChannel, true), 0);
    Reports();
}

TEST(Overlay, ShowsWhatIsKnown) {
    const std::tm time = DateTime{2023, 10, 30, 8, 45, 22}.ToTm();
    UserDataRecord data{.x = 0.012f, .y = -0.004f, .z = 0.031f, .voltage = 126, .temperature = -5, .speed = 60};
    EXPECT_EQ(RECORD_VVR_OsdMakeLine(time, data, {.offReason = 13}),
              " 2023/10/30 08:45:22 12.6V X:+0.012 Y:-0.004 Z:+0.031 ");
    data.status = USER_DATA_GPS;
    EXPECT_EQ(RECORD_VVR_OsdMakeLine(time, data, {.temperature = true, .offReason = OFF_REASON_ACC_IN}),
              " 2023/10/30 08:45:22 -5'C 12.6V X:+0.012 Y:-0.004 Z:+0.031 060KM/H ACC-IN ");
}

TEST(StableTime, IsNeverLongerThanFiveSeconds) {
    EXPECT_EQ(StableTimeLeft(2500ms), 3s);
    EXPECT_EQ(StableTimeLeft(-24h), 5s);
    EXPECT_EQ(StableTimeLeft(1min), 0s);
}

TEST(SoakTest, TakesNoMoreStepsThanItsMessageHolds) {
    const int32_t payload[] = {INT32_MAX, 1000, 0, 0, 5};
    const RecordTestConfig config = RecordTestConfig::Parse(std::as_bytes(std::span(payload)));
    EXPECT_EQ(config.steps.size(), 1u);
    EXPECT_EQ(config.index, 0u);
}

TEST(FishEye, AViewWrapsAroundAndStaysWithinTheLens) {
    FishEyeInfo info{.view = {{.pan = 350, .tilt = 120, .zoom = 21}}};
    FishEyeStepView(info, {.pan = 20, .direction = FISHEYE_PAN_FORWARD});
    EXPECT_EQ(info.view[0].pan, 10);
    FishEyeStepView(info, {.pan = 10, .direction = FISHEYE_PAN_BACK});
    EXPECT_EQ(info.view[0].pan, 360);
    FishEyeClampView(info, 0, FISHEYE_MODE_WIDE);
    EXPECT_EQ(info.view[0].tilt, 90);
    EXPECT_EQ(info.view[0].zoom, 20);
}

}  // namespace
