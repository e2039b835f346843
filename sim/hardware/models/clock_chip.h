#pragma once

#include "sim/hardware/model.h"

namespace sim {

// The S-35390A, which runs on its own battery and begins at the host's time. Its alarm wakes the board.
class ClockChip : public Model {
public:
    explicit ClockChip(const Board& board);

    std::time_t Now() const { return static_cast<std::time_t>(ExactNow() / 1s); }

private:
    void Fit(bool fitted);
    void LoseTime();
    Duration ExactNow() const;
    void Set(std::time_t time);

    bool Status1(std::span<const uint8_t> write, std::span<uint8_t> read);
    bool Status2(std::span<const uint8_t> write, std::span<uint8_t> read);
    bool Time(std::span<const uint8_t> write, std::span<uint8_t> read);
    bool Alarm(std::span<const uint8_t> write, std::span<uint8_t> read);
    void ScheduleAlarm();
    void Ring();

    const Board& m_board;
    Duration m_ahead{};  // of the true time
    uint8_t m_status1, m_status2 = 0;
    std::optional<Duration> m_alarmTime;  // since midnight
    Timer m_alarm;
};

}  // namespace sim
