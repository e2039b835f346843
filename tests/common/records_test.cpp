// These also run as 32-bit ARM code, where including a record checks its layout for the board.
#include <gtest/gtest.h>

#include "common/capture_info.h"
#include "common/fisheye.h"
#include "common/gps_records.h"
#include "common/hub_info.h"
#include "common/ipc_message.h"
#include "common/play_request.h"
#include "common/record_file_name.h"
#include "common/user_data.h"

// The count pins the size of the table. Ids without an entry, negative ones included, must give a
// printable text and not null.
TEST(Catalogue, NamesEveryIdAndNoOther) {
    EXPECT_EQ(IpcIdNames().size(), 505u);
    EXPECT_STREQ(IpcIdName(1036), "IPC_MSG_ID_DASHHUB_MANUAL");
    EXPECT_STREQ(IpcIdName(4061), "IPC_MSG_ID_DASHVIEW_LCD_ON_OFF_TEST");
    for (const int gap : {-1, 1241, 7013, 9014})
        EXPECT_STREQ(IpcIdName(gap), "UNKNOWN");
}

// WordPair fills words 0 and 1, so word 2 reads as 0 and a whole DashHubInfo is not to be had.
TEST(IpcMessage, NeverGivesMoreThanItsSenderFilled) {
    IPCMessage message = IPCMessage::Make(IPC_MSG_TYPE_DASHVIEW, IPC_MSG_ID_DASHVIEW_NOTIFICATION, WordPair{54, 7});
    EXPECT_EQ(message.Word(1), 7);
    EXPECT_EQ(message.Word(2), 0);
    EXPECT_FALSE(message.As<DashHubInfo>());

    // The size field is the sender's word: a negative or too large one gives an empty payload, not
    // a clamped one.
    for (const int32_t size : {-1, 811, INT32_MAX}) {
        message.size = size;
        EXPECT_TRUE(message.Payload().empty());
    }
    message.size = kIpcPayloadMax;
    // With no zero byte anywhere in the data, Text() must stop at the payload's end by itself.
    std::ranges::fill(message.data, std::byte{'x'});
    EXPECT_EQ(message.Text().size(), kIpcPayloadMax);
}

TEST(UserDataSample, PacksTheHemispheresIntoOneByte) {
    const UserDataSample sample{.north = 1, .east = 1};
    // The two flags land in bits 0 and 2 of byte 52, and the other bits stay 0.
    EXPECT_EQ(BytesOf(sample)[52], std::byte{0b0101});
}

TEST(RecordFileName, ReadsWhatItWrites) {
    // 29 February is valid here because 2024 is a leap year. The folder is dropped: str() gives
    // the bare name.
    const auto name = RecordFileName::Parse("/mnt/mmc/NOML/00000123_20240229_084522_NOML_2.avi");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->index, 123);
    EXPECT_EQ(name->time, (DateTime{2024, 2, 29, 8, 45, 22}));
    EXPECT_EQ(name->channel, 2);
    EXPECT_EQ(name->str(), "00000123_20240229_084522_NOML_2.avi");
}

TEST(RecordFileName, RefusesStrays) {
    // Among these are 29 February 2023, which does not exist, an hour of 24, a letter in the index
    // and a suffix after .avi.
    for (const char* stray :
         {"", "notes.txt", "00000123_20230229_084522_NOML_1.avi", "00000123_20231030_244522_NOML_1.avi",
          "0000012x_20231030_084522_NOML_1.avi", "00000123_20231030_084522_NOML_1.avi.bak"})
        EXPECT_FALSE(RecordFileName::Parse(stray)) << stray;
}

TEST(RecordFileName, KnowsTheRecordingFolders) {
    EXPECT_TRUE(IsInRecordingFolder("/mnt/mmc1/EVGR/a.avi"));
    // A path that climbs out with \"..\" is refused although it begins with a recording folder.
    for (const char* outside : {"/mnt/mmc/NOML/../CONFIG/a", "/mnt/mmc/NOML/..", "/mnt/mmc/a", "/mnt/userdata/NOML/a"})
        EXPECT_FALSE(IsInRecordingFolder(outside)) << outside;
}
