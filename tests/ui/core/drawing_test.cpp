/*
 * Draws through the raster functions and compares pixels, on two levels that must not be confused.
 * Drawn and Inked read the draw surface, where shapes, pictures and text land at once. Look, and a
 * screenshot, see the panel, which changes when an update call carries the surface over. The cases
 * therefore clear or refill the surface before they measure, and expectations are worked out from
 * a panel of 320 by 240.
 */
#include <filesystem>

#include "tests/ui/support/gui_test.h"
#include "ui/core/raster.h"

namespace {

using testing::Each;
using testing::HasSubstr;

constexpr Pixel kWhite = 0xffffffff, kGrey = 0xff808080;

class Drawing : public GuiTest {
protected:
    static Pixel Drawn(int x, int y) { return GuiDrawSurface().At(x, y); }

    // The smallest rectangle around all that is not `ground`.
    static GuiRect Inked(Pixel ground) {
        // Starts with an inside-out box, so the first differing pixel sets the four sides. Rows
        // are visited from the top down, which is why bottom needs no std::max.
        int left = kPanelWidth, top = kPanelHeight, right = 0, bottom = 0;
        for (int y = 0; y < kPanelHeight; ++y)
            for (int x = 0; x < kPanelWidth; ++x)
                if (Drawn(x, y) != ground)
                    left = std::min(left, x), top = std::min(top, y), right = std::max(right, x + 1), bottom = y + 1;
        // A hit makes right at least 1, so 0 here means that nothing differed and the box is
        // empty.
        return right ? GuiRect{left, top, right - left, bottom - top} : GuiRect{};
    }
};

TEST_F(Drawing, EachBlendTreatsAPixelInItsOwnWay) {
    const struct {
        GuiBlend blend;
        Pixel over, result;
    } cases[] = {
        {GuiBlend::Replace, 0x40112233, 0x40112233}, {GuiBlend::Replace, 0x00112233, kGrey},
        {GuiBlend::Replace, 0xff010203, kGrey},      {GuiBlend::Replace, 0x80010203, kGrey},
        {GuiBlend::Copy, 0x00010203, 0x00010203},    {GuiBlend::Mix, kWhite, kWhite},
        {GuiBlend::Mix, 0xff7f7f7f, kGrey},          {GuiBlend::Mix, 0x800000ff, 0xff4040c0},
        {GuiBlend::Overlap, 0x800000ff, 0x804040c0},
    };
    for (const auto& [blend, over, result] : cases) {
        GuiDrawFillRect(kScreenRect, kGrey);
        GuiBlendImage({1, 1, {over}}, {0, 0, 1, 1}, {5, 5}, blend);
        EXPECT_EQ(Drawn(5, 5), result) << std::hex << over;
    }
}

TEST_F(Drawing, PicturesAreClippedAtEveryEdgeAndFollowTheRotation) {
    const GuiImage block{20, 10, std::vector<Pixel>(200, kWhite)};
    const struct {
        GuiPoint at;
        int rotation;
        // A position counts in the turned picture's own frame. At 90 degrees {1, 2} lands at x =
        // 320 - 2 - 10 = 308, y = 1, with the sides swapped; at 180 degrees at x = 320 - 1 - 20 =
        // 299, y = 240 - 2 - 10 = 228. An angle of 45 is laid out as 270 is, at x = 2, y = 240 - 1
        // - 20 = 219.
        GuiRect inked;
    } cases[] = {
        {{-5, -3}, 0, {0, 0, 15, 7}},   {{310, 235}, 0, {310, 235, 10, 5}}, {{320, 0}, 0, {}},
        {{-9000, 9000}, 0, {}},         {{1, 2}, 90, {308, 1, 10, 20}},     {{1, 2}, 180, {299, 228, 20, 10}},
        {{1, 2}, 45, {2, 219, 10, 20}}, {{230, 315}, 270, {315, 0, 5, 10}},
    };
    for (const auto& [at, rotation, inked] : cases) {
        GuiDirectDrawClear(kScreenRect);
        GuiBlendImage(block, block.Bounds(), at, GuiBlend::Replace, rotation);
        EXPECT_EQ(Inked(kTransparent), inked) << at.x << "," << at.y << " at " << rotation;
    }
    GuiDirectDrawClear(kScreenRect);
    GuiDrawRotateFillRect({1, 2, 20, 10}, kWhite, 90);
    EXPECT_EQ(Inked(kTransparent), (GuiRect{308, 1, 10, 20}));
}

TEST_F(Drawing, AFillOrAnUpdateThatOverhangsIsRefused) {
    // The last rectangle has a right edge of 5 + INT32_MAX, which no 32-bit int can hold, so a
    // bounds check that simply adds the two would overflow.
    for (const GuiRect rect : {GuiRect{1, 0, 320, 1}, {0, 239, 1, 2}, {-1, 0, 2, 2}, {5, 5, INT32_MAX, 1}})
        EXPECT_THAT(Printed([&] { GuiDrawFillRect(rect, kWhite); }), HasSubstr("Rect error"));
    EXPECT_EQ(Inked(kTransparent), GuiRect{});

    GuiDrawFillRect(kScreenRect, kWhite);
    // One column too wide, so none of it is shown. The NoCopy call has a valid area, yet it leaves
    // the panel transparent although the surface is white.
    GuiUpdateRect({1, 0, 320, 240});
    GuiUpdateRectNoCopy(kScreenRect);
    EXPECT_THAT(Look(), Each(kTransparent));
}

TEST_F(Drawing, AnUpdateShowsItsAreaWithItsAlphaButNotTheKeyColour) {
    GuiDrawFillRect(kScreenRect, kWhite);
    GuiUpdateScreen();
    GuiDirectDrawClear(kScreenRect);
    GuiDrawFillRect({10, 10, 1, 1}, GUI_COLOR_KEY);
    GuiUpdateRect({10, 10, 2, 1});
    // From x = 9: white outside the area, the old white where the key colour was skipped, a
    // transparent pixel carried over from the surface, and white outside again.
    EXPECT_THAT(Look({9, 10, 4, 1}), testing::ElementsAre(kWhite, kWhite, kTransparent, kWhite));
}

TEST_F(Drawing, ShapesStayOnTheSurface) {
    GuiDrawLine({3, 9}, {12, 5}, kWhite);
    // Both end points are drawn: 12 - 3 + 1 = 10 columns and 9 - 5 + 1 = 5 rows.
    EXPECT_EQ(Inked(kTransparent), (GuiRect{3, 5, 10, 5}));
    GuiDirectDrawClear(kScreenRect);
    GuiDrawRect({4, 4, 6, 5}, kWhite, kGrey);
    EXPECT_EQ(Inked(kTransparent), (GuiRect{4, 4, 6, 5}));
    EXPECT_EQ(Drawn(9, 8), kWhite);
    EXPECT_EQ(Drawn(8, 7), kGrey);
    GuiDirectDrawClear(kScreenRect);
    GuiDrawCircle({315, 3}, 10, kWhite, kGrey);
    // The circle would span x 305 to 325 and y -7 to 13; the panel leaves 15 columns and 14 rows.
    EXPECT_EQ(Inked(kTransparent), (GuiRect{305, 0, 15, 14}));
}

TEST_F(Drawing, TextIsAlignedPulledUpAndClipped) {
    const auto place = [](const GuiRect& rect, const std::string& text, GuiAlign align) {
        GuiDrawFillRect(kScreenRect, kGrey);
        GuiDirectDrawStringAlign(rect, text, {.vertical = align, .horizontal = align});
        return Inked(kGrey);
    };
    // The size of the ink is measured here and reused below, so that the expectations do not
    // depend on the font's metrics.
    const auto [x, y, width, height] = place({20, 30, 100, 50}, "Hi", GUI_ALIGN_TOP);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 30);
    EXPECT_EQ(place({20, 30, 100, 50}, "Hi", GUI_ALIGN_BOTTOM), (GuiRect{120 - width, 80 - height, width, height}));
    // Text larger than its rectangle falls back to the top left corner and may run over it; the
    // panel's edge is what cuts it.
    EXPECT_EQ(place({20, 30, 4, 4}, "Hi", GUI_ALIGN_BOTTOM), (GuiRect{20, 30, width, height}));
    EXPECT_EQ(place({0, 500, 4, 4}, "Hi", GUI_ALIGN_TOP), (GuiRect{0, 240 - height, width, height}));
    EXPECT_EQ(place({300, 0, 4, 4}, std::string(100000, 'W'), GUI_ALIGN_TOP), (GuiRect{300, 0, 20, height}));
}

// A font without Hangul would draw the same box for each syllable.
TEST_F(Drawing, TheFontHasTheLettersOfTheTextTable) {
    const GuiFont& font = GuiGetFont(kFontNormal);
    EXPECT_EQ(ResourceGetText(0), u"전방");
    EXPECT_NE(font.Render(ResourceGetText(0), kWhite).pixels, font.Render(ResourceGetText(1), kWhite).pixels);
}

TEST_F(Drawing, AMissingOrDamagedPictureCostsALogLine) {
    // The signature and header chunk of a PNG take 33 bytes, so the cut comes after them, within
    // the rest of the file.
    write_file("/mnt/mmc/cut.png", ReadFile(ResourceGetImagePath(IMG_PAGE_BACKGROUND))->substr(0, 100));
    for (const char* path : {"/mnt/mmc/cut.png", "/mnt/mmc/none.png"})
        EXPECT_THAT(Printed([&] { EXPECT_EQ(GuiDrawImage({0, 0}, GuiLoadImage(path)), 0); }), HasSubstr(path));
    EXPECT_EQ(GuiDrawImage({0, 0}, IMG_COUNT), 0);
    EXPECT_EQ(Inked(kTransparent), GuiRect{});
}

TEST_F(Drawing, AScreenshotIsABitmapOfThePanelWithMagentaForTheVideo) {
    EXPECT_FALSE(ScreenShot());
    MakeFolder(kScreenShotDir);
    GuiDrawFillRect({0, 239, 1, 1}, Pixel{0xff1e140a});
    GuiUpdateScreen();
    ASSERT_TRUE(ScreenShot());

    const std::string path = std::filesystem::directory_iterator(kScreenShotDir)->path();
    EXPECT_THAT(path, testing::MatchesRegex(".*/[0-9]{8}-[0-9]{6}-[0-9]{3}\\.bmp"));
    // 54 bytes of headers and 320 * 240 * 3 = 230400 bytes of pixels.
    EXPECT_EQ(ReadFile(path)->size(), 230454u);
    const GuiImage shot = GuiLoadImage(path);
    // The three channels differ, so swapped red and blue would show, and the bottom row would
    // reveal a picture stored upside down.
    EXPECT_EQ(shot.At(0, 239), 0xff1e140a);
    EXPECT_EQ(shot.At(0, 0), 0xffff00ff);
}

}  // namespace
