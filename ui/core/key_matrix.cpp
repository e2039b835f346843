#include "ui/core/key_matrix.h"

namespace {

// Rows and columns count from 1.
GuiCell CellAt(const GUI_KEY_MATRIX& matrix, int row, int column) {
    const std::vector<GuiCell>& cells = matrix.cells[row - 1];
    return column <= std::ssize(cells) ? cells[column - 1] : GuiCell{};
}

int Wrap(int position, int size) { return (position - 1 + size) % size + 1; }

// The first place from `position` on, in steps of `step`, that holds a component; 1 when there is none.
int SkipEmpty(int position, int step, int size, auto isFilled) {
    for (; position >= 1 && position <= size; position += step)
        if (isFilled(position))
            return position;
    return 1;
}

int CountFilled(int size, auto isFilled) {
    int count = 0;
    for (int position = 1; position <= size; ++position)
        count += isFilled(position);
    return count;
}

}  // namespace

int GUI_KEY_MATRIX::Columns() const {
    size_t columns = 0;
    for (const auto& row : cells)
        columns = std::max(columns, row.size());
    return static_cast<int>(columns);
}

bool GUI_KEY_MATRIX::IsUsable() const {
    return arrayType >= GUI_ARRAY_VERTICAL && arrayType <= GUI_ARRAY_MATRIX_SKIP && Columns() > 0;
}

std::optional<GuiCell> GUI_KEY_MATRIX::Focus() const {
    const int row = arrayType == GUI_ARRAY_HORIZONTAL ? 1 : currentVComponent;
    const int column = arrayType == GUI_ARRAY_VERTICAL ? 1 : currentHComponent;
    if (!IsUsable() || row < 1 || row > Rows() || column < 1 || column > Columns())
        return std::nullopt;
    return CellAt(*this, row, column);
}

std::optional<GuiMove> GUI_KEY_MATRIX::MoveOf(int32_t key) const {
    const std::pair<int32_t, GuiMove> moves[] = {
        {upKeys, GuiMove::Up}, {downKeys, GuiMove::Down}, {leftKeys, GuiMove::Left}, {rightKeys, GuiMove::Right}};
    for (const auto& [keys, move] : moves)
        if (key & keys)
            return move;
    return std::nullopt;
}

bool GUI_KEY_MATRIX::Move(GuiMove move) {
    if (!Focus())
        return false;
    int &row = currentVComponent, &column = currentHComponent;
    const bool vertical = move == GuiMove::Up || move == GuiMove::Down;
    const int step = move == GuiMove::Up || move == GuiMove::Left ? -1 : 1;

    if (arrayType == GUI_ARRAY_VERTICAL && vertical)
        row = Wrap(row + step, Rows());
    if (arrayType == GUI_ARRAY_HORIZONTAL && !vertical)
        column = Wrap(column + step, Columns());
    if (arrayType == GUI_ARRAY_VERTICAL || arrayType == GUI_ARRAY_HORIZONTAL)
        return true;

    const auto inRow = [&](int at) { return CellAt(*this, row, at).kind != GUI_COMPONENT_NONE; };
    const auto inColumn = [&](int at) { return CellAt(*this, at, column).kind != GUI_COMPONENT_NONE; };
    if ((vertical ? CountFilled(Rows(), inColumn) : CountFilled(Columns(), inRow)) < 2)
        return false;

    if (!vertical) {
        column = SkipEmpty(Wrap(column + step, Columns()), step, Columns(), inRow);
    } else if (arrayType == GUI_ARRAY_MATRIX_SKIP) {
        row = SkipEmpty(Wrap(row + step, Rows()), step, Rows(), inColumn);
    } else {
        row = Wrap(row + step, Rows());
        column = SkipEmpty(column, -1, Columns(), inRow);
    }
    return true;
}
