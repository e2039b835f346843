// How keys move the focus over a window's components.
#pragma once

#include "ui/core/components.h"
#include "ui/core/events.h"

// Turns a key into an event id; 0 is none.
using GuiKeyCallback = std::function<int(const GuiKeyEvent& event)>;

enum GuiArrayType : int {
    GUI_ARRAY_NONE = 0,
    GUI_ARRAY_VERTICAL = 1,    // one column
    GUI_ARRAY_HORIZONTAL = 2,  // one row
    GUI_ARRAY_MATRIX = 3,      // up or down onto an empty cell, the focus slides left
    GUI_ARRAY_MATRIX_SKIP = 4  // it goes on in the same direction
};

enum class GuiMove { Up, Down, Left, Right };

struct GUI_KEY_MATRIX {
    GuiArrayType arrayType = GUI_ARRAY_NONE;
    std::vector<std::vector<GuiCell>> cells;  // row by row; a short row ends in empty cells

    // Masks of KeyValue bits. `extraKeys` is only for callbacks.
    int32_t enableKeys = 0, upKeys = 0, downKeys = 0, leftKeys = 0, rightKeys = 0, enterKeys = 0, extraKeys = 0;

    // The focused row and column, from 1; 0 is none. A list needs only the one that it runs along.
    int currentVComponent = 0, currentHComponent = 0;

    // Takes the place of all the above.
    GuiKeyCallback callback;

    int Rows() const { return static_cast<int>(cells.size()); }
    int Columns() const;
    bool IsUsable() const;

    // Nothing when the focus is not on the matrix.
    std::optional<GuiCell> Focus() const;

    // The move that a key asks for.
    std::optional<GuiMove> MoveOf(int32_t key) const;

    // False when the line has nothing else to go to.
    bool Move(GuiMove move);
};
