/*
 * Checks how clipmend turns an unfinished MP4 recording, a run of marked frames behind a few
 * descriptions, into a file that players can read. Record() builds the pieces, Unfinished() joins
 * them, and a test may damage m_frames in between. The results are judged by ffmpeg and ffprobe,
 * by the tool's own test mode and by whether a refused file kept its bytes.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "tests/tools/clipmend/fixture.h"
#include "tools/clipmend/mp4/framed_file.h"

namespace {

using testing::HasSubstr;

// Writes each value as four bytes, the highest first: 1 becomes 00 00 00 01.
std::string Words(std::initializer_list<size_t> values) {
    std::string words;
    for (const size_t value : values)
        words += Raw(BigEndian32(value));
    return words;
}

// Fields are padded to 200 bytes, which with the four words in front makes 216. Longer fields
// would be cut, so after the five words of the video description 180 bytes remain for the
// parameter sets.
std::string Description(const std::string& codec, std::string fields) {
    fields.resize(200);
    return Words({16 + fields.size()}) + "desc" + Words({0}) + codec + fields;
}

// The header is the mark and six words, 28 bytes, and must match FrameHeader, whose offsets a test
// below uses to damage it.
std::string Frame(TrackKind kind, uint32_t time, const std::string& data, bool key = false) {
    return "RECO" + Words({static_cast<size_t>(kind), key, time, 100, 0, data.size()}) + data;
}

class Mp4 : public ClipmendTest {
protected:
    // Twenty pictures of one NAL unit each, and ten frames of sound. The NAL lengths are yet to be filled in.
    void Record(bool hevc) {
        const auto pictures = EncodeFrames(hevc);
        // The picture is the last unit of its frame, so what stands before it in the first frame
        // is the parameter sets and x264's banner.
        const auto lastUnit = [](const std::string& frame) { return frame.rfind(kStartCode.substr(1)); };
        std::string sets = pictures[0].substr(0, lastUnit(pictures[0]));
        sets = sets.substr(0, sets.find(kStartCode.substr(1) + "\x06"));  // x264's banner
        // Four header bytes and 140 zeros make an MP3 frame of 144 bytes.
        const std::string silence = "\xff\xfb\x18\xc4" + std::string(140, '\0');

        // The sizes of ftyp and mdat are still 0, as in a recording that was never closed. Codec
        // names are stored back to front, H264 as 462H.
        m_headers = Words({0}) + "ftypisom" + Words({0}) + "isomavc1mp41" +
                    Description(hevc ? "562H" : "462H", Words({64, 64, 60'000, 100'000, sets.size()}) + sets) +
                    Description(Words({0x55}), Words({1, 32'000, 16, 32'000, 0})) +
                    Description("TXET", Words({60'000})) + Words({0}) + "mdat";
        m_frames.clear();
        // A zero word takes the place of the start code, where the repair has to put the NAL
        // length. Sound and text stop after ten frames, so from index 10 on an element of m_frames
        // is a single video frame.
        for (uint32_t i = 0; i < pictures.size(); ++i)
            m_frames.push_back(
                Frame(TrackKind::Video, i * 100, Words({0}) + pictures[i].substr(lastUnit(pictures[i]) + 3),
                      i % 10 == 0) +
                (i < 10 ? Frame(TrackKind::Audio, i * 100, silence) + Frame(TrackKind::Text, i * 100, "text") : ""));
    }

    std::string Unfinished() const { return std::accumulate(m_frames.begin(), m_frames.end(), m_headers); }

    std::string m_headers;
    std::vector<std::string> m_frames;
};

TEST_F(Mp4, EitherCodecDecodesAfterTheRepairWhichIsThenFinal) {
    for (const bool hevc : {false, true}) {
        Record(hevc);
        Store(Unfinished() + std::string(9000, '\0'));
        // Test mode reports the file as bad but must not touch it.
        EXPECT_EQ(Mend({m_path, "1"}), 1);
        EXPECT_TRUE(Stored().starts_with(Unfinished()));

        ASSERT_EQ(Mend(), 0) << m_log;
        EXPECT_THAT(m_log, HasSubstr("  Video: frames(20), duration(2000ms)\n  Aideo: frames(10), duration(1000ms)"));
        EXPECT_EQ(DecodedFrames(), 20);
        EXPECT_EQ(
            Shell("ffprobe -v error -select_streams a -show_entries stream=codec_name,nb_frames -of csv " + m_path),
            "stream,mp3,10\n");
        // The key frames are 0 and 10, and at 100 ms a frame they belong at 0 and 1000.
        EXPECT_EQ(Shell("ffprobe -v error -select_streams v -show_entries packet=pts,flags -of csv " + m_path +
                        " | grep K | cut -d, -f2"),
                  "0\n1000\n");

        const std::string repaired = Stored();
        EXPECT_EQ(Mend(), 0);
        EXPECT_TRUE(Stored() == repaired);
    }
}

TEST_F(Mp4, KeepsTheFramesBeforeTheFirstThatCannotBeMended) {
    Record(false);
    const auto whole = m_frames;
    // The cases damage one header word each. Frame 18 has time 1800, so frame 19 is kept at 2799
    // but dropped at 2800. A size of 3 can't hold the four bytes of a NAL length. An overlong size
    // can be put right from the next header, which frame 19 doesn't have.
    const struct {
        const char* what;
        size_t frame, offset;
        uint32_t value;
        int kept;
    } kCases[] = {
        {"a length that the next header corrects", 15, offsetof(FrameHeader, size), 0x100000, 20},
        {"a length that nothing corrects", 19, offsetof(FrameHeader, size), 0x100000, 19},
        {"a frame that the end of the file cuts", 19, offsetof(FrameHeader, size), 9000, 19},
        {"a frame too short for its NAL length", 15, offsetof(FrameHeader, size), 3, 15},
        {"a jump of 999 ms", 19, offsetof(FrameHeader, time), 1800 + 999, 20},
        {"a jump of a second", 19, offsetof(FrameHeader, time), 1800 + 1000, 19},
        {"no mark", 12, offsetof(FrameHeader, mark), 0, 12},
    };
    for (const auto& [what, frame, offset, value, kept] : kCases) {
        // Starts from the undamaged frames, or the cases would add up.
        m_frames = whole;
        m_frames[frame].replace(offset, 4, Words({value}));
        Store(Unfinished());
        EXPECT_EQ(Mend(), 0) << what;
        EXPECT_EQ(DecodedFrames(), kept) << what;
    }
}

TEST_F(Mp4, CutAnywhereIsRebuiltOrLeftAlone) {
    Record(true);
    const std::string whole = Unfinished();
    int rebuilt = 0;
    for (size_t size = 0; size < whole.size(); size += size < m_headers.size() ? 7 : 211) {
        const std::string cut = whole.substr(0, size);
        Store(cut);
        if (Mend() != 0) {
            EXPECT_TRUE(Stored() == cut) << size;
        } else {
            // What the tool has rebuilt must also pass its own test mode.
            EXPECT_EQ(Mend({m_path, "1"}), 0) << size;
            ++rebuilt;
        }
    }
    EXPECT_GT(rebuilt, 10);
}

TEST_F(Mp4, AFileOfMoreFramesThanAnyRecordingKeepsNoMoreThanTheTablesHold) {
    Record(false);
    // The one element left holds a picture, a sound and a text frame, and the next line adds
    // kMostSamples - 1 empty texts. Of these kMostSamples + 2 frames the tables hold kMostSamples,
    // which leaves kMostSamples - 2 for text.
    m_frames.resize(1);
    m_frames.resize(kMostSamples, Frame(TrackKind::Text, 0, ""));
    Store(Unfinished());
    ASSERT_EQ(Mend(), 0);
    EXPECT_THAT(m_log, HasSubstr("Text : frames(" + std::to_string(kMostSamples - 2) + ")"));
    EXPECT_EQ(Mend({m_path, "1"}), 0);
}

TEST_F(Mp4, AnotherWritersFileIsOnlyJudged) {
    Shell("ffmpeg -v error -f lavfi -i testsrc2=s=64x64:d=1 -f mp4 " + m_path);
    const std::string complete = Stored();
    // ffmpeg writes its tables at the end of the file, so losing the last 100 bytes damages them.
    for (const auto& [content, status] : {std::pair(complete, 0), {complete.substr(0, complete.size() - 100), 1}}) {
        Store(content);
        EXPECT_EQ(Mend(), status);
        EXPECT_TRUE(Stored() == content);
    }
}

TEST_F(Mp4, HostileSizesDoNoHarm) {
    for (const bool hevc : {false, true}) {
        Record(hevc);
        for (int round = 0; round < 150; ++round) {
            // The first 160 bytes cover the 28 of ftyp and the beginning of the video description.
            const std::string mangled = Mangled(Unfinished(), 160);
            Store(mangled);
            if (Mend() == 0)
                EXPECT_EQ(Mend({m_path, "1"}), 0);
            else
                EXPECT_TRUE(Stored() == mangled);
        }
    }
}

}  // namespace
