/*
 * Tests the SHA-256 digest against known results, and the rule that decides whether an AVI
 * trailer's path belongs to a given file. Paths made by AviTrailer::For are also put to
 * AviTrailerNames, so writing and checking must agree.
 */
#include "common/avi_layout.h"

#include <gtest/gtest.h>

#include "common/text.h"

namespace {

std::string Hex(const Sha256::Digest& digest) {
    std::string text;
    for (const std::byte byte : digest)
        text += Format("%02x", static_cast<int>(byte));
    return text;
}

TEST(Sha256, GivesThePublishedDigestsHoweverTheDataIsSplit) {
    Sha256 abc;
    abc.Add(std::as_bytes(std::span("abc", 3)));
    EXPECT_EQ(Hex(abc.Finish()), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    const std::string million(1'000'000, 'a');
    Sha256 sha;
    // Pieces of 1, 2, 3 and more bytes cut the data at many places within a hash block. The last
    // would be 1414 bytes, but only 1009 are left, hence the min.
    for (size_t at = 0, step = 1; at < million.size(); at += step++)
        sha.Add(std::as_bytes(std::span(million)).subspan(at, std::min(step, million.size() - at)));
    EXPECT_EQ(Hex(sha.Finish()), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(AviTrailer, AlwaysNamesTheFileThatItWasMadeFor) {
    // Drive E: and bare names land under /mnt/mmc; the 260-character path keeps only its file
    // name.
    const std::pair<std::string, std::string> kCases[] = {
        {"/mnt/mmc1/NOML/x.tmp", "/mnt/mmc1/NOML/x.tmp"},
        {"E:/NOML/x.avi", "/mnt/mmc/NOML/x.avi"},
        {"E:\\NOML\\x.avi", "/mnt/mmc/NOML/x.avi"},
        {"clip.avi", "/mnt/mmc/clip.avi"},
        {"./clip.avi", "/mnt/mmc/clip.avi"},
        {"/" + std::string(250, 'd') + "/clip.avi", "/mnt/mmc/clip.avi"},
    };
    for (const auto& [path, text] : kCases) {
        EXPECT_EQ(AviTrailer::For(path).path.str(), text);
        EXPECT_TRUE(AviTrailerNames(text, path)) << path;
    }
}

TEST(AviTrailer, IgnoresTheExtensionAndAwayFromTheCardTheFolder) {
    EXPECT_TRUE(AviTrailerNames("/mnt/mmc/NOML/x.tmp", "/mnt/mmc/NOML/x.avi"));
    EXPECT_TRUE(AviTrailerNames("/mnt/mmc/NOML/x.tmp", "/home/x.avi"));
    EXPECT_FALSE(AviTrailerNames("/mnt/mmc/NOML/x.avi", "/mnt/mmc/EVGR/x.avi"));
    EXPECT_FALSE(AviTrailerNames("/mnt/mmc/NOML/x.avi", "/home/y.avi"));
    // A stored name without a folder does not match, though the file name agrees.
    EXPECT_FALSE(AviTrailerNames("x.avi", "/home/x.avi"));
}

}  // namespace
