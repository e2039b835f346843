/*
 * Checks how clipmend repairs AVI recordings that a power cut left open. SetUp() builds such a
 * file in memory from handmade headers and frames encoded by ffmpeg; the tests cut, extend or
 * damage it, store it and run the tool on it. MendOrRefuse() holds the rules for either outcome of
 * a run. What a repair wrote is then read back with After() or decoded by ffmpeg.
 */
#include <fcntl.h>
#include <gmock/gmock.h>

#include "common/avi_check.h"
#include "tests/tools/clipmend/fixture.h"
#include "tools/clipmend/clip.h"

namespace {

using testing::HasSubstr;

// The size in the header leaves out the padding byte that brings odd data to an even length: "odd"
// is stored with size 3 and takes 8 + 3 + 1 = 12 bytes.
std::string Chunk(FourCC id, const std::string& data) {
    return Raw(RiffChunkHeader{id, static_cast<uint32_t>(data.size())}) + data + std::string(data.size() % 2, '\0');
}

// The type counts as part of the list's data, so the size includes its four bytes.
std::string List(FourCC type, const std::string& chunks) { return Chunk("LIST", Raw(type) + chunks); }

std::string Stream(const AviStreamHeader& header, const auto& format) {
    return List("strl", Chunk("strh", Raw(header)) + Chunk("strf", Raw(format)));
}

// As a power cut leaves it: no sizes, no counts, no index.
class Avi : public ClipmendTest {
protected:
    void SetUp() override {
        // At ten frames a second, 2000 bytes of sound a second make 200 bytes a frame, or 100
        // samples of 2 bytes.
        const AviWaveFormat sound{
            .channels = 1, .samplesPerSecond = 1000, .bytesPerSecond = 2000, .blockAlign = 2, .bitsPerSample = 16};
        m_headers =
            Raw(RiffListHeader{"RIFF", 0, "AVI "}) +
            List("hdrl", Chunk("avih", Raw(AviMainHeader{.width = 64, .height = 64})) +
                             Stream({.kind = kAviVideoStream, .handler = "H264", .scale = 1, .rate = 10},
                                    AviBitmapFormat{.width = 64, .height = 64, .compression = "H264"}) +
                             Stream({.kind = kAviAudioStream, .scale = 1, .rate = 1000, .sampleSize = 2}, sound) +
                             Stream({.kind = kAviTextStream}, AviBitmapFormat{})) +
            Raw(AviDigestChunk{.digest = {std::byte{1}}}) + Raw(RiffListHeader{.type = "movi"});
        m_unfinished = m_headers;
        // Each frame gives three chunks, 60 in all. The three bytes of text make a chunk that
        // needs padding.
        for (const std::string& frame : EncodeFrames(false))
            m_unfinished += Chunk("00dc", frame) + Chunk("01wb", std::string(200, '\0')) + Chunk("02tx", "odd");
    }

    // Reads a T near the first place where the name occurs, which must exist. Skipping 4 bytes
    // passes a chunk's name and lands on its size, 8 lands on its data, and 0 suits a stream
    // header, whose first field is the name itself.
    template <class T>
    T After(const std::string& name, size_t skip = 4) const {
        const std::string file = Stored();
        return RecordFrom<T>(std::as_bytes(std::span(file)).subspan(file.find(name) + skip)).value();
    }
    uint32_t TotalFrames() const { return After<AviMainHeader>("avih", 8).totalFrames; }

    FileReader Reader() const {
        // The descriptor is shared, so copies of the reader use the same one and it lasts as long
        // as the last of them.
        return [file = std::make_shared<board::Fd>(board::Fd::Open(m_path, O_RDONLY))](int64_t at, auto into) {
            return file->ReadAt(at, into);
        };
    }
    bool IsGood() const { return IsGoodAvi(Reader(), m_path); }

    // Either outcome is allowed, but each has its duties.
    bool MendOrRefuse(const std::string& content) {
        Store(content);
        const int status = Mend();
        const std::string after = Stored();
        // The checker has to agree with the tool: a mended file passes and a refused one doesn't.
        EXPECT_EQ(IsGood(), status == 0);
        // Comparing inside EXPECT_TRUE keeps a failure from printing both files.
        EXPECT_TRUE(status == 0 || after == content);
        EXPECT_EQ(Mend(), status);
        EXPECT_TRUE(Stored() == after) << "the second run changed the file";
        return status == 0;
    }

    std::string m_headers, m_unfinished;
};

TEST_F(Avi, GetsItsCountsIndexAndTrailer) {
    ASSERT_TRUE(MendOrRefuse(m_unfinished));
    EXPECT_EQ(DecodedFrames(), 20);
    EXPECT_EQ(TotalFrames(), 20u);
    EXPECT_EQ(After<AviMainHeader>("avih", 8).streams, 3u);
    // 20 chunks of 200 bytes, counted in samples of 2 bytes.
    EXPECT_EQ(After<AviStreamHeader>("auds", 0).length, 2000u);
    EXPECT_EQ(After<AviStreamHeader>("txts", 0).length, 19u);  // the last chunk has none behind it
    // The headers came with a digest, which must no longer count as one after the repair.
    EXPECT_EQ(CheckAviDigest(Reader()), AviIntegrity::NoDigest);

    const std::string file = Stored();
    EXPECT_TRUE(file.ends_with("repair"));
    EXPECT_EQ(After<uint32_t>("RIFF"), file.size() - 8);
    ASSERT_EQ(After<uint32_t>("idx1"), 59 * sizeof(AviIndexEntry));
    // Chunks come in threes with the video first. Sound and text entries carry a flag, but video
    // entries only at 0 and 30, which are the key frames 0 and 10. Offsets count from the start of
    // the file and point at the chunk's header.
    for (int i = 0; const AviIndexEntry& entry : After<std::array<AviIndexEntry, 59>>("idx1", 8)) {
        EXPECT_EQ(file.substr(entry.offset, 8), Raw(RiffChunkHeader{entry.id, entry.size}));
        EXPECT_EQ(entry.flags != 0, i % 3 != 0 || i % 30 == 0) << i;
        ++i;
    }
}

// A recording writes its text on a clock of its own, a time-lapse one sample a kept frame: either way the repaired text
// lasts as long as the video, at 10 frames a second here.
TEST_F(Avi, TheRepairedTextLastsAsLongAsTheVideo) {
    // 20 frames give 20, 10 and 4 samples in two seconds. In the first case the last sample ends
    // the file and is dropped, yet the other 19 must still give a rate of 10, not 9.5.
    for (const auto& [framesASample, rate] : {std::pair{1, 10u}, {2, 5u}, {5, 2u}}) {
        SCOPED_TRACE(framesASample);
        std::string file = m_headers;
        for (int frame = 0; const std::string& picture : EncodeFrames(false))
            file += Chunk("00dc", picture) + (frame++ % framesASample == 0 ? Chunk("02tx", "gps") : "");
        ASSERT_TRUE(MendOrRefuse(file));
        const auto text = After<AviStreamHeader>("txts", 0);
        EXPECT_EQ(text.scale, 1u);
        EXPECT_EQ(text.rate, rate);
    }
}

TEST_F(Avi, CutAnywhereIsRepairedToAllThatDecodesOrLeftAlone) {
    int repaired = 0;
    // Both steps are odd, so the cuts fall on even and odd offsets alike.
    for (size_t size = 0; size < m_unfinished.size(); size += size < m_headers.size() ? 13 : 97) {
        SCOPED_TRACE(size);
        // Decoding starts ffmpeg, so only one in 16 of the successful repairs is decoded,
        // beginning with the first.
        if (MendOrRefuse(m_unfinished.substr(0, size)) && repaired++ % 16 == 0) {
            EXPECT_EQ(DecodedFrames(), static_cast<int>(TotalFrames()));
        }
    }
    // Without this, a tool that refused each cut would pass.
    EXPECT_GT(repaired, 50);
}

TEST_F(Avi, ARepairThatWasCutShortCanBeRunAgain) {
    ASSERT_TRUE(MendOrRefuse(m_unfinished));
    // Zeroing the size behind RIFF makes the file unfinished again, though its index is already
    // there. That index takes 59 * 16 = 944 bytes, so a cut of up to 700 stays behind the frames
    // and all 20 survive.
    std::string halfDone = Stored().replace(4, 4, 4, '\0');
    for (const size_t missing : {0, 100, 700}) {
        EXPECT_TRUE(MendOrRefuse(halfDone.substr(0, halfDone.size() - missing)));
        EXPECT_EQ(DecodedFrames(), 20);
    }
}

TEST_F(Avi, NothingBehindAnUnusableChunkIsKept) {
    const std::string more = m_unfinished.substr(m_headers.size());
    // The bad chunk has its whole body, so only its header can stop the tool. Were it skipped, the
    // frames behind it would bring the count to 40.
    for (const RiffChunkHeader end :
         {RiffChunkHeader{"11dc", 2}, {"00db", 2}, {"00dc", 0}, {"00dc", kAviMaxChunkSize + 1}}) {
        ASSERT_TRUE(MendOrRefuse(m_unfinished + Raw(end) + std::string(end.size + end.size % 2, '\0') + more));
        EXPECT_EQ(TotalFrames(), 20u);
    }
}

TEST_F(Avi, AFileOfMoreChunksThanAnyRecordingKeepsNoMoreThanAnIndexHolds) {
    std::string file = m_headers + Chunk("00dc", EncodeFrames(false)[0]);
    const std::string tiny = Chunk("01wb", std::string(1, '\0'));
    // This adds kMostSamples + 1 sound chunks to the one picture. The limit holds for both streams
    // together, which leaves room for kMostSamples - 1 of them.
    for (size_t i = 0; i <= kMostSamples; ++i)
        file += tiny;
    Store(file);
    ASSERT_EQ(Mend(), 0);
    EXPECT_THAT(m_log, HasSubstr("audio frame : " + std::to_string(kMostSamples - 1) + "\n"));
    EXPECT_TRUE(IsGood());
}

TEST_F(Avi, ThePreallocatedTailIsCoveredOrCut) {
    const std::string preallocated = m_unfinished + std::string(50'000, '\0');
    ASSERT_TRUE(MendOrRefuse(preallocated));
    // The RIFF size leaves out its own 8 bytes, so this is where the repaired content ends. One
    // JUNK chunk must span the rest, and the file keeps its length.
    const uint32_t end = After<uint32_t>("RIFF") + 8;
    EXPECT_EQ(Stored().substr(end, 8),
              Raw(RiffChunkHeader{"JUNK", static_cast<uint32_t>(preallocated.size() - end - 8)}));

    // The same content again, so end still holds, but now the tail is to be cut off.
    Store(preallocated);
    EXPECT_EQ(Mend({"-j", "-", m_path}), 0);
    EXPECT_EQ(Stored().size(), end);
    EXPECT_TRUE(IsGood());
}

TEST_F(Avi, TestModeAndABackupOntoItselfChangeNothing) {
    Store(m_unfinished);
    // The link has another path but is the same file, so comparing paths would not reveal that the
    // backup is the original.
    std::filesystem::create_hard_link(m_path, m_dir / "alias");
    EXPECT_EQ(Mend({m_path, "1"}), 1);
    EXPECT_THAT(m_log, HasSubstr("Test mode. This is a bad file"));
    EXPECT_EQ(Mend({"-b", m_dir / "alias", m_path}), 1);
    EXPECT_EQ(Mend({"-x", "y", m_path}), 0);
    EXPECT_TRUE(Stored() == m_unfinished);

    // The backup must hold the content from before the repair.
    EXPECT_EQ(Mend({"-b", m_dir / "backup", m_path}), 0);
    EXPECT_TRUE(ReadFile(m_dir / "backup") == m_unfinished);
    EXPECT_EQ(Mend({m_path, "1"}), 0);
    EXPECT_EQ(Mend({m_dir / "missing.avi"}), 1);
}

TEST_F(Avi, HostileSizesDoNoHarm) {
    for (int round = 0; round < 300; ++round)
        MendOrRefuse(Mangled(m_unfinished, m_headers.size()));
}

}  // namespace
