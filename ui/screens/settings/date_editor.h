// The date and time while the user edits them, one field at a time. The clock keeps local time, so no zone
// is applied either way.
#pragma once

#include <ctime>

#include "common/calendar.h"
#include "platform/board/clock.h"

class DateEditor {
public:
    enum Focus { kYear, kMonth, kDay, kHour, kMinute, kSecond, kSave, kCancel, kFocusCount };

    // Starts from `now`, on the year.
    explicit DateEditor(std::time_t now = 0);

    Focus focus() const { return m_focus; }
    bool OnField() const { return m_focus <= kSecond; }
    int Value(Focus field) const;

    // Both take 1 or -1, and wrap around.
    void MoveFocus(int step);
    void Change(int step);

    // The 31st of February is its last day.
    board::WallTime Time() const;

private:
    void LimitDay();

    DateTime m_time;
    Focus m_focus = kYear;
};
