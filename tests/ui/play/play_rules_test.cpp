/*
 * Checks the arithmetic of paging and zooming without screens, board or player. The cases set a
 * position or a picture size, call one function and compare the numbers that result.
 */
#include <gtest/gtest.h>

#include "ui/screens/play/play_ids.h"
#include "ui/screens/play/zoom_window.h"

namespace {

TEST(PlayList, MovesByPagesAndWrapsOnlyFromEitherEnd) {
    // A page holds four: 2 of 10 goes down to 5, where the next page begins. A far step is three
    // pages, so 18, on the page from 17, goes up to 5, and 22 would reach 33 and ends at 30. A
    // list of a single page does not wrap.
    const struct {
        int total, from, move, to;
    } kCases[] = {
        {10, 2, PLAY_LIST_ID_LIST_PAGE_DOWN, 5},  {10, 9, PLAY_LIST_ID_LIST_PAGE_DOWN, 9},
        {10, 10, PLAY_LIST_ID_LIST_PAGE_DOWN, 1}, {4, 2, PLAY_LIST_ID_LIST_PAGE_DOWN, 4},
        {4, 4, PLAY_LIST_ID_LIST_PAGE_DOWN, 4},   {10, 7, PLAY_LIST_ID_LIST_PAGE_UP, 1},
        {10, 3, PLAY_LIST_ID_LIST_PAGE_UP, 1},    {10, 1, PLAY_LIST_ID_LIST_PAGE_UP, 10},
        {4, 1, PLAY_LIST_ID_LIST_PAGE_UP, 1},     {30, 18, PLAY_LIST_ID_LIST_FAR_UP, 5},
        {30, 6, PLAY_LIST_ID_LIST_FAR_DOWN, 17},  {30, 22, PLAY_LIST_ID_LIST_FAR_DOWN, 30},
    };
    for (const auto& [total, from, move, to] : kCases) {
        ListPosition position{.totalNum = total};
        position.Select(from);
        // Move tells whether the selection changed.
        EXPECT_EQ(position.Move(move), from != to);
        EXPECT_EQ(position.Selected(), to) << move << " from " << from << " of " << total;
        EXPECT_EQ(position.currNum % kPageMax, 1);
    }
    EXPECT_FALSE(ListPosition().Move(PLAY_LIST_ID_LIST_TOP));
}

TEST(PlayZoom, IsOfTheCameraThatIsShownAndStaysInsideItsPicture) {
    PlayListInfo info;
    info.width[1] = 1920;
    info.height[1] = 1080;
    for (const int withoutPicture : {int{PIP_TYPE_FRONT}, int{PIP_TYPE_REAR4}, -1, 99}) {
        info.pipType = withoutPicture;
        EXPECT_FALSE(ZoomAtStep(info, 1));
    }

    info.pipType = PIP_TYPE_REAR_FRONT;
    const auto window = [](const PlayZoom& zoom) { return std::tuple(zoom.pip, zoom.x, zoom.y, zoom.dw, zoom.dh); };
    // The window is centred: 2 * 400 + 1120 = 1920 and 2 * 210 + 660 = 1080.
    EXPECT_EQ(window(ZoomAtStep(info, 1).value()), std::tuple(PIP_TYPE_REAR, 400, 210, 1120, 660));
    PlayZoom zoom = ZoomAtStep(info, 2).value();
    EXPECT_EQ(window(zoom), std::tuple(PIP_TYPE_REAR, 800, 420, 1920, 1080));

    int moves = 0;
    // A single | is needed, as || would skip the upward move whenever the one to the right
    // succeeds. In steps of 48 the 800 to the right take 17 rounds, the last one shortened.
    while (MoveZoom(zoom, ZoomMove::Right) | MoveZoom(zoom, ZoomMove::Up))
        ++moves;
    EXPECT_EQ(std::tuple(moves, zoom.x, zoom.y), std::tuple(17, 1600, 0));
}

}  // namespace
