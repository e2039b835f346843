/*
 * Edits a calendar time field by field and turns the result into a wall time. The focus picks the
 * field that Change steps, and each field wraps within its own range. The day may exceed the
 * month's length for a while, so Time limits it again when it builds the result.
 */
#include "ui/screens/settings/date_editor.h"

#include <chrono>

namespace {

constexpr int kFirstYear = 2020, kLastYear = 2040;

// A clock that shows an earlier year has never been set.
constexpr int kEarliestSetYear = 2010;
constexpr DateTime kUnsetClockStart = {.year = 2015, .month = 1, .day = 1, .hour = 12};

int DaysInMonth(const DateTime& time) {
    using namespace std::chrono;
    return static_cast<unsigned>((year(time.year) / month(time.month) / last).day());
}

// A value outside the range enters it at the end that the step leads to.
template <class T>
void Step(T& value, int step, int lowest, int highest) {
    const int next = value + step;
    // For the years 2020 to 2040, 2015 steps up to 2020 and down to 2040; 2040 steps up to 2020.
    value = static_cast<T>(next >= lowest && next <= highest ? next : step > 0 ? lowest : highest);
}

}  // namespace

DateEditor::DateEditor(std::time_t now) {
    std::tm fields{};
    gmtime_r(&now, &fields);
    m_time = DateTime::From(fields);
    if (m_time.year < kEarliestSetYear)
        m_time = kUnsetClockStart;
    m_time.second = 0;
}

int DateEditor::Value(Focus field) const {
    // The order must follow Focus. kSave and kCancel have no entry, so callers check for a field
    // first.
    const int values[] = {m_time.year, m_time.month, m_time.day, m_time.hour, m_time.minute, m_time.second};
    return values[field];
}

void DateEditor::MoveFocus(int step) {
    Step(m_focus, step, kYear, kCancel);
    // The day is cut when the focus reaches it, not when the month changes. Passing from 31
    // January over February to March therefore keeps the 31.
    if (m_focus == kDay)
        LimitDay();
}

void DateEditor::Change(int step) {
    constexpr int kFebruary = 2;
    switch (m_focus) {
    case kYear:
        Step(m_time.year, step, kFirstYear, kLastYear);
        // From 29 February 2024, a step to 2025 leaves the 28th.
        if (m_time.month == kFebruary)
            LimitDay();
        break;
    case kMonth: return Step(m_time.month, step, 1, 12);
    case kDay: return Step(m_time.day, step, 1, DaysInMonth(m_time));
    case kHour: return Step(m_time.hour, step, 0, 23);
    case kMinute: return Step(m_time.minute, step, 0, 59);
    case kSecond: return Step(m_time.second, step, 0, 59);
    default: break;
    }
}

board::WallTime DateEditor::Time() const {
    using namespace std::chrono;
    const sys_days date = year(m_time.year) / m_time.month / std::min<int>(m_time.day, DaysInMonth(m_time));
    return date + hours(m_time.hour) + minutes(m_time.minute) + seconds(m_time.second);
}

void DateEditor::LimitDay() { m_time.day = std::min<int>(m_time.day, DaysInMonth(m_time)); }
