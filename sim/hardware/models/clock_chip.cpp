/*
 * Plays a battery-backed clock chip whose four commands each answer at an I2C address of their
 * own. The time is not counted but derived: ExactNow adds m_ahead to the host's time of day, and
 * setting the clock changes only m_ahead. Whatever moves the clock or the alarm ends in
 * ScheduleAlarm, which restarts or stops the timer behind Ring. A driver must switch the alarm on
 * through Status2 before Alarm accepts a time.
 */
#include "sim/hardware/models/clock_chip.h"

#include "sim/hardware/power.h"

namespace sim {
namespace {

constexpr char kBus[] = "/dev/i2c-2";

// The command is part of the address.
enum Address { kStatus1 = 0x30, kStatus2 = 0x31, kTime = 0x32, kAlarm = 0x35 };

// As they travel, which is the lowest bit first.
constexpr uint8_t kPowerWasLost = 0x01, kAlarmHasRung = 0x04, k24Hours = 0x40;
constexpr uint8_t kAlarmEnabled = 0x02;

// As the chip holds them.
constexpr int kAfternoon = 0x40, kAlarmFieldCounts = 0x80;

constexpr std::time_t kYear2000 = 946'684'800;
constexpr size_t kTimeBytes = 7, kAlarmBytes = 3;

uint8_t Mirror(int byte) {
    uint8_t mirrored = 0;
    for (int bit = 0; bit < 8; ++bit)
        mirrored |= (byte >> bit & 1) << (7 - bit);
    return mirrored;
}

// Two decimal digits, four bits each, then mirrored: 59 is 0x59 and travels as 0x9a; 15 hours with
// the afternoon flag is 0x55 and travels as 0xaa.
uint8_t Send(int number, int flags = 0) { return Mirror(number / 10 << 4 | number % 10 | flags); }

int Take(uint8_t byte, int flags = 0) {
    const int digits = Mirror(byte) & ~flags;
    return (digits >> 4) * 10 + (digits & 0xf);
}

}  // namespace

ClockChip::ClockChip(const Board& board)
    : m_board(board), m_status1(k24Hours), m_alarm(board.timeline, [this] { Ring(); }) {
    Fit(true);
    board.commands.Add("clock lost|none", [this](const Arguments& a) {
        Fit(a[0] == "lost");
        LoseTime();
    });
}

void ClockChip::Fit(bool fitted) {
    for (const auto& [address, command] : {std::pair{kStatus1, &ClockChip::Status1},
                                           {kStatus2, &ClockChip::Status2},
                                           {kTime, &ClockChip::Time},
                                           {kAlarm, &ClockChip::Alarm}}) {
        if (fitted)
            m_board.bus.AddChip(kBus, address, std::bind_front(command, this));
        else
            m_board.bus.RemoveChip(kBus, address);
    }
}

void ClockChip::LoseTime() {
    m_status1 = kPowerWasLost;
    // Cleared before Set, so that its ScheduleAlarm stops the timer even if an alarm time is still
    // held.
    m_status2 = 0;
    Set(kYear2000);
}

Duration ClockChip::ExactNow() const { return m_board.timeline.TimeOfDay().time_since_epoch() + m_ahead; }

void ClockChip::Set(std::time_t time) {
    m_ahead += time * 1s - ExactNow();
    ScheduleAlarm();
}

bool ClockChip::Status1(std::span<const uint8_t> write, std::span<uint8_t> read) {
    // Only the 24-hour bit can be written; the two flags stay as they are.
    if (write.size() == 1)
        m_status1 = (m_status1 & ~k24Hours) | (write[0] & k24Hours);
    std::ranges::fill(read, m_status1);
    return write.size() + read.size() == 1;
}

// The alarm's flag stays until the alarm is switched off.
bool ClockChip::Status2(std::span<const uint8_t> write, std::span<uint8_t> read) {
    if (write.size() == 1) {
        m_status2 = write[0];
        if (!(m_status2 & kAlarmEnabled))
            m_status1 &= ~kAlarmHasRung;
        ScheduleAlarm();
    }
    std::ranges::fill(read, m_status2);
    return write.size() + read.size() == 1;
}

bool ClockChip::Time(std::span<const uint8_t> write, std::span<uint8_t> read) {
    if (write.size() == kTimeBytes) {
        // The weekday in write[3] is ignored, and years count from 2000: 24 becomes tm_year 124.
        // Hours are taken as 0 to 23 whatever the 24-hour bit says, so the afternoon flag is just
        // masked off.
        std::tm time{.tm_sec = Take(write[6]),
                     .tm_min = Take(write[5]),
                     .tm_hour = Take(write[4], kAfternoon),
                     .tm_mday = Take(write[2]),
                     .tm_mon = Take(write[1]) - 1,
                     .tm_year = Take(write[0]) + 100};
        m_status1 &= ~kPowerWasLost;
        Set(timegm(&time));
        return read.empty();
    }
    if (!write.empty() || read.size() != kTimeBytes)
        return false;
    const std::time_t now = Now();
    std::tm time;
    gmtime_r(&now, &time);
    std::ranges::copy(
        std::array{Send(time.tm_year % 100), Send(time.tm_mon + 1), Send(time.tm_mday), Send(time.tm_wday + 1),
                   Send(time.tm_hour, time.tm_hour >= 12 ? kAfternoon : 0), Send(time.tm_min), Send(time.tm_sec)},
        read.begin());
    return true;
}

// Only a daily alarm is played. One whose afternoon flag contradicts its hour never rings.
bool ClockChip::Alarm(std::span<const uint8_t> write, std::span<uint8_t> read) {
    if (write.size() != kAlarmBytes || !read.empty() || !(m_status2 & kAlarmEnabled))
        return false;
    const auto has = [&](size_t index, int flag) { return (Mirror(write[index]) & flag) != 0; };
    // A daily alarm leaves the first field, the weekday, uncounted and counts the hour and the
    // minute.
    if (has(0, kAlarmFieldCounts) || !has(1, kAlarmFieldCounts) || !has(2, kAlarmFieldCounts))
        return false;

    // For 19:30 the bytes hold 0xd9 and 0xb0 once mirrored; without the flags these are 0x19 and
    // 0x30.
    const int hour = Take(write[1], kAlarmFieldCounts | kAfternoon);
    m_alarmTime.reset();
    if (has(1, kAfternoon) == (hour >= 12))
        m_alarmTime = hour * 1h + Take(write[2], kAlarmFieldCounts) * 1min;
    ScheduleAlarm();
    return true;
}

void ClockChip::ScheduleAlarm() {
    // At 08:00 an alarm for 07:30 is 24h - 30min = 23h30 away. At 07:30 exactly the wait is 24h,
    // not 0, so Ring can start the next day's alarm without ringing again at once.
    if (m_alarmTime && (m_status2 & kAlarmEnabled))
        m_alarm.Start(24h - (ExactNow() - *m_alarmTime) % 24h);
    else
        m_alarm.Stop();
}

void ClockChip::Ring() {
    m_status1 |= kAlarmHasRung;
    ScheduleAlarm();
    m_board.power.Interrupt("rtcint");
}

}  // namespace sim
