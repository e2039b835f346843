/*
 * Checks how a window of components answers keys and touches and in which state it redraws them.
 * Most components here carry a callback that notes id and state instead of drawing, and an event
 * equal to their id, so a return value tells which one answered. Key cases go through Grid and
 * Press, touch cases through HitTest. The last case uses a real button and reads the panel.
 */
#include "ui/core/window.h"

#include "tests/ui/support/gui_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Window : public GuiTest {
protected:
    using Draw = std::pair<int, GuiDrawState>;

    template <class Component = GUI_RECT_COMPONENT>
    Component Spy(int id, GuiRect area = {}) {
        // The callback keeps a pointer to the fixture, so a window must not outlive the test that
        // made it.
        const auto note = [this](Component& self, GuiDrawState state, bool) { m_draws.emplace_back(self.id, state); };
        return {.id = id, .area = area, .event = id, .draw = note};
    }
    std::vector<Draw> Draws() { return std::exchange(m_draws, {}); }

    // A digit in `rows` is a component with that id, and a dot an empty cell.
    GuiWindow Grid(GuiArrayType type, const std::vector<std::string>& rows, int row, int column) {
        GuiWindow window = MakeWindow("grid", kScreenRect);
        GUI_KEY_MATRIX matrix{.arrayType = type};
        matrix.enableKeys = 0x1f, matrix.upKeys = 1, matrix.downKeys = 2, matrix.leftKeys = 4, matrix.rightKeys = 8;
        // Up is an enter key as well, so the cases also show that a key with both meanings moves
        // the focus rather than entering.
        matrix.enterKeys = 0x10 | matrix.upKeys;
        matrix.currentVComponent = row, matrix.currentHComponent = column;
        // A dot becomes index 99, which no component has; the other cells hold the index that
        // AddComponent returned.
        for (const std::string& text : rows)
            for (auto& cells = matrix.cells.emplace_back(); const char cell : text)
                cells.push_back({GUI_COMPONENT_RECT, cell == '.' ? 99 : window->AddComponent(Spy(cell - '0'))});
        window->SetKeyMatrix(matrix);
        return window;
    }

    // Up, down, left, right or enter.
    static int Press(CWindowBase& window, char key) {
        // The place in the string picks the bit: u is 1, d 2, l 4, r 8 and e 16, matching the
        // masks set in Grid.
        return window.onKeyEvent({GUI_MSG_ID_UI_KEY_UP, 1 << std::string_view("udlre").find(key)});
    }

    std::vector<Draw> m_draws;
};

TEST_F(Window, KeysMoveTheFocusByTheRulesOfTheMatrix) {
    const struct {
        GuiArrayType type;
        std::vector<std::string> rows;
        int row, column;
        // After each key an enter asks where the focus is. Rows and columns count from 1. In the
        // first case the focus starts on 3: down wraps to 1, up goes back to 3 and then to 2, and
        // left does nothing, which gives 1322. The skipping matrix jumps over empty cells in a
        // column, from 2 to 6. The plain one goes from 3 to the 4 that begins the next row. A 0
        // means that enter found no component.
        std::string keys, visited;
    } cases[] = {
        {GUI_ARRAY_VERTICAL, {"1", "2", "3"}, 3, 0, "duul", "1322"},
        {GUI_ARRAY_HORIZONTAL, {"123"}, 0, 1, "lrrd", "3122"},
        {GUI_ARRAY_MATRIX_SKIP, {"12", "3.", "4.", "56"}, 1, 2, "dduu", "6262"},
        {GUI_ARRAY_MATRIX, {"123", "4..", "5.6"}, 1, 3, "drdrrl", "445656"},
        {GUI_ARRAY_MATRIX, {".12"}, 1, 2, "l", "0"},
        {GUI_ARRAY_MATRIX, {"12"}, 0, 0, "r", "0"},
    };
    for (const auto& [type, rows, row, column, keys, visited] : cases) {
        const GuiWindow window = Grid(type, rows, row, column);
        std::string chosen;
        for (const char key : keys) {
            EXPECT_EQ(Press(*window, key), 0);
            chosen += std::to_string(Press(*window, 'e'));
        }
        EXPECT_EQ(chosen, visited);
    }
}

TEST_F(Window, TheFocusIsDrawnWhereItIs) {
    const GuiWindow window = Grid(GUI_ARRAY_VERTICAL, {"1", "2"}, 2, 0);
    window->DrawAll(false);
    EXPECT_THAT(Draws(), ElementsAre(Draw{1, GUI_STATE_NORMAL}, Draw{2, GUI_STATE_SELECTED}));
    Press(*window, 'd');
    Press(*window, 'e');
    // Down wraps from 2 to 1. The component that loses the focus is redrawn first, then the one
    // that gains it.
    EXPECT_THAT(Draws(),
                ElementsAre(Draw{2, GUI_STATE_NORMAL}, Draw{1, GUI_STATE_SELECTED}, Draw{1, GUI_STATE_ENTERED}));
}

TEST_F(Window, AReleaseAnswersThePressedComponentWhereverItIs) {
    // The two touch at x = 10, which belongs to the second; x = 20 is already outside both.
    CWindowBase window("touch", {0, 0, 100, 100}, {Spy(1, {0, 0, 10, 10}), Spy(2, {10, 0, 10, 10})});
    const auto touch = [&](int downX, int upX) {
        const int pressed = window.HitTest({GUI_MSG_ID_UI_MOUSE_DOWN, downX, 5});
        return std::pair(pressed, window.HitTest({GUI_MSG_ID_UI_MOUSE_UP, upX, 5}));
    };
    EXPECT_EQ(touch(10, 19), std::pair(2, 2));
    EXPECT_THAT(Draws(), ElementsAre(Draw{2, GUI_STATE_PRESSED}, Draw{2, GUI_STATE_RELEASED}));
    // Over the neighbour, over empty ground and far off the window. The pressed component answers
    // each time, but is drawn out of focus instead of released.
    for (const int elsewhere : {10, 50, INT32_MIN}) {
        EXPECT_EQ(touch(9, elsewhere), std::pair(1, 1));
        EXPECT_THAT(Draws(), ElementsAre(Draw{1, GUI_STATE_PRESSED}, Draw{1, GUI_STATE_OUT_OF_FOCUS}));
    }
    // Nothing was pressed, so a release over the first component gets no answer.
    EXPECT_EQ(touch(20, 5), std::pair(0, 0));
    EXPECT_THAT(Draws(), IsEmpty());
}

TEST_F(Window, StringsComeLastAndAKindHoldsFifty) {
    CWindowBase window("order", kScreenRect, {Spy<GUI_STR_COMPONENT>(1), Spy<GUI_IMG_COMPONENT>(2), Spy(3)});
    window.DrawAll(false);
    // Drawn by kind, not in the order given: rectangle, picture, string.
    EXPECT_THAT(Draws(), ElementsAre(testing::Key(3), testing::Key(2), testing::Key(1)));

    // One rectangle is there already, so indexes 1 to 49 fill the kind and the next one is refused
    // with -1.
    for (int index = 1; index < CWindowBase::kMaxComponents; ++index)
        ASSERT_EQ(window.AddComponent(Spy(3)), index);
    EXPECT_EQ(window.AddComponent(Spy(4)), -1);
    // Id 4 was never added and kind 7 is out of range, so neither draws. Fifty components share id
    // 3, yet one is drawn.
    window.Update(GUI_COMPONENT_RECT, 4);
    window.Update(GUI_COMPONENT_RECT, 3);
    window.DrawComponent(static_cast<GuiComponentKind>(7), 0, GUI_STATE_NORMAL, true);
    EXPECT_THAT(Draws(), ElementsAre(testing::Key(3)));
}

TEST_F(Window, AButtonShowsItsOwnAreaInTheLookOfItsState) {
    const GuiRect area{10, 10, 200, 60};
    CWindowBase window("button", kScreenRect,
                       {GUI_BTN_COMPONENT{.id = 1,
                                          .area = area,
                                          .color = {GUI_COLOR_RED, GUI_COLOR_GREEN, GUI_COLOR_BLUE},
                                          .imageAt = {20, 20},
                                          .image = {IMG_BUTTON_OK, IMG_BUTTON_OK_FOCUS},
                                          .event = 1}});
    window.HitTest({GUI_MSG_ID_UI_MOUSE_DOWN, 10, 10});
    EXPECT_EQ(Shown(10, 10), ResourceGetColor(GUI_COLOR_GREEN));
    // imageAt counts from the panel's corner, not the button's: 30 - 20 = 10 in the picture.
    EXPECT_EQ(Shown(30, 30), GuiLoadImage(IMG_BUTTON_OK_FOCUS)->At(10, 10));
    window.UpdateSelect(GUI_COMPONENT_BTN, 1);
    EXPECT_EQ(Shown(10, 10), ResourceGetColor(GUI_COLOR_BLUE));
    window.Update(GUI_COMPONENT_BTN, 1);
    EXPECT_EQ(Shown(10, 10), ResourceGetColor(GUI_COLOR_RED));
    EXPECT_EQ(Shown(9, 10), kTransparent);
}

}  // namespace
