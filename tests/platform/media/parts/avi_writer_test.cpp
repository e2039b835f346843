#include "platform/media/avi/avi_writer.h"

#include <gmock/gmock.h>

#include "common/avi_check.h"

namespace {

using namespace media;

const std::string kPath = "/mnt/mmc/reused.avi";
const AviFormat kFormat{.size = {320, 240}};

// All of one size, so that the new chunks end exactly where old ones begin.
void AddFrames(AviWriter& file, int count, char filling) {
    const std::string frame(10'001, filling);
    while (count-- > 0)
        file.Add(AviMedia::Video, std::as_bytes(std::span(frame)));
}

// The first byte of each chunk that a repair would come upon.
std::string ChunksInReach() {
    const auto file = board::CardFile::Open(kPath);
    const FileReader read = [&](int64_t offset, std::span<std::byte> into) { return file.ReadAt(offset, into); };
    std::string found;
    int64_t offset = ReadRecord<FourCC>(read, 0) == FourCC("RIFF") ? std::ssize(MakeAviHeader(kFormat)) : -1;
    for (std::optional<RiffChunkHeader> chunk;
         (chunk = ReadRecord<RiffChunkHeader>(read, offset)) && AviChunkName::Of(*chunk);
         offset += RiffChunkSpan(chunk->size))
        found += ReadRecord<char>(read, offset + sizeof *chunk).value();
    return found;
}

TEST(AviWriter, OnlyWhatWasCommittedIsInReachOfARepair) {
    AviWriter old(kPath);
    old.Begin(kFormat);
    AddFrames(old, 100, 'o');
    old.Close();
    ASSERT_EQ(ChunksInReach(), std::string(100, 'o'));

    AviWriter file(kPath);
    EXPECT_EQ(ChunksInReach(), "");
    file.Begin(kFormat);
    AddFrames(file, 3, 'a');
    file.Commit();
    EXPECT_EQ(ChunksInReach(), "aaa");

    // So many that some are written before the commit, and the card may have any part of them.
    AddFrames(file, 60, 'b');
    EXPECT_EQ(ChunksInReach(), "aaa");
    file.Commit();
    EXPECT_EQ(ChunksInReach(), "aaa" + std::string(60, 'b'));
    EXPECT_EQ(file.error(), 0);
}

}  // namespace
