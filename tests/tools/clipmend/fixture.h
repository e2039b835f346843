/*
 * Gives the repair tests a scratch file, a way to run clipmend on it and ffmpeg as the judge of
 * the result. A test takes encoded frames, wraps them in a container of its own, stores that,
 * calls Mend() and then looks at the exit status, the log and the stored bytes. The tool runs
 * inside the test's process; ffmpeg runs through the shell.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "common/text.h"
#include "platform/board/child.h"
#include "platform/os/file.h"
#include "tests/support/temp_dir.h"
#include "tools/clipmend/clipmend.h"

// Copies the record as it lies in memory, zeros included, so the byte order is the host's unless
// the record's fields see to it themselves.
template <Record T>
std::string Raw(const T& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

class ClipmendTest : public testing::Test {
protected:
    // The stream is a temporary, so the file is closed, and its content written out, before the
    // next statement runs.
    void Store(const std::string& content) const { std::ofstream(m_path, std::ios::binary) << content; }
    std::string Stored() const { return ReadFile(m_path, 1 << 24).value(); }

    // Each run replaces m_log, so look at it before mending again.
    int Mend(const std::vector<std::string>& arguments) {
        testing::internal::CaptureStdout();
        const int status = RunClipmend(arguments);
        m_log = testing::internal::GetCapturedStdout();
        return status;
    }
    int Mend() { return Mend({m_path}); }

    static std::string Shell(const std::string& command) { return board::OutputOf({"sh", "-c", command}).value(); }

    // Twenty frames, each behind a start code. The first and the eleventh begin with the parameter sets.
    static std::vector<std::string> EncodeFrames(bool hevc) {
        const std::string stream =
            Shell(std::string("ffmpeg -v error -f lavfi -i testsrc2=s=64x64:r=10:d=2 -pix_fmt yuv420p -threads 1 ") +
                  (hevc ? "-c:v libx265 -x265-params keyint=10:bframes=0:aud=1:info=0:pools=none:log-level=0 -f hevc -"
                        : "-c:v libx264 -x264-params keyint=10:bframes=0:aud=1 -f h264 -"));
        const std::string delimiter = kStartCode + (hevc ? "\x46" : "\x09");
        std::vector<std::string> frames;
        for (size_t at = stream.find(delimiter); at != stream.npos;) {
            // The frame starts at the first start code behind the delimiter, which itself is left
            // out. The search uses the three-byte form, which also matches the end of a four-byte
            // one, and the zero put in front below makes it four bytes again.
            const size_t start = stream.find(kStartCode.substr(1), at + delimiter.size());
            at = stream.find(delimiter, start);
            frames.push_back('\0' + stream.substr(start, at - start));
        }
        return frames;
    }

    // How many pictures ffmpeg gets out of the file; a complaint fails the test.
    int DecodedFrames() const {
        const std::string output =
            Shell("ffmpeg -v error -i " + m_path + " -map 0:v -vsync 0 -f framecrc - 2>&1 | grep -v '^#'");
        // ffmpeg's complaints carry a bracketed prefix, whereas a decoded frame gives one plain
        // line.
        EXPECT_EQ(output.find('['), output.npos) << output;
        return static_cast<int>(std::ranges::count(output, '\n'));
    }

    // Overwrites a few words, mostly those of the headers, with values that make trouble.
    std::string Mangled(std::string file, size_t headerSize) {
        constexpr uint32_t kWords[] = {0, 1, 3, 8, 0x100, 0x01000000, 0x7fffffff, 0x80000000, 0xfffffff8, 0xffffffff};
        for (int i = 0; i < 3; ++i) {
            // The first word can fall anywhere in the file, the other two in the headers. Offsets
            // are multiples of 4: with 160 bytes of headers the highest is 155 / 4 * 4 = 152. Both
            // sizes must be above 4.
            const size_t at = m_random() % ((i ? headerSize : file.size()) - 4) / 4 * 4;
            file.replace(at, 4, Raw(kWords[m_random() % std::size(kWords)]));
        }
        return file;
    }

    // The explicit length is needed because the string would otherwise end at its first zero.
    static inline const std::string kStartCode{"\0\0\0\1", 4};

    TempDir m_dir;
    std::string m_path = m_dir / "clip.avi";
    std::string m_log;
    // The default seed gives each test the same sequence on each run.
    std::mt19937 m_random;
};
