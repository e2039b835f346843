// CONFIG/boot.log: why the camera last went on and off, in a file whose size never changes.
#pragma once

#include <optional>

#include "platform/os/log.h"

enum BootLogType : int {
    BOOT_LOG_BOOT = 0,
    BOOT_LOG_DRIVE_ON = 1,
    BOOT_LOG_PARK_ON = 2,
    BOOT_LOG_DRIVE_TO_PARK = 3,
    BOOT_LOG_PARK_TO_DRIVE = 4,
    BOOT_LOG_REAR_IN = 5,
    BOOT_LOG_REAR_OUT = 6,
    BOOT_LOG_OFF_DC_OUT = 7,
    BOOT_LOG_OFF_KEY = 8,
    BOOT_LOG_OFF_ACC_OUT = 9,
    BOOT_LOG_OFF_LOW_VOLT = 10,
    BOOT_LOG_OFF_TIME_OUT = 11,
    BOOT_LOG_OFF_HIGH_TEMP = 12,
    BOOT_LOG_RESET_PARK = 13,
    BOOT_LOG_RESET_DRIVE = 14,
    BOOT_LOG_RESET = 15,
    BOOT_LOG_RESET_REAR_IN = 16,   // has no text, and is refused
    BOOT_LOG_RESET_REAR_OUT = 17,  // likewise
    BOOT_LOG_START_ERROR = 18,
    BOOT_LOG_STOP_ERROR = 19,
    BOOT_LOG_ENC_ERROR = 20,
    BOOT_LOG_SIG_ERROR = 21,
    BOOT_LOG_ENC_DEAD = 22,
    BOOT_LOG_BB_ERROR = 23,
    BOOT_LOG_GUI_ERROR = 24,
    BOOT_LOG_FORMAT = 25,
    BOOT_LOG_PARK_GSENSOR_EVENT = 26,
};

// What some of the events tell.
struct BootLogFacts {
    float volts;
    int temperature, channels, param;
};

// Of a fixed width. Nothing for a type that has no text.
std::optional<std::string> BootLogText(BootLogType type, const BootLogFacts& facts);

struct BootCounts {
    int boots = 0, offs = 0;
};

// A header with the number of records, then the records, the oldest first. One thread at a time.
class BootLogFile {
public:
    static constexpr int kSize = 49152, kMaxRecords = 800;

    explicit BootLogFile(const Logger& log) : m_log(log) {}

    // Creates the file when it is missing.
    bool Load();
    void SaveBootRecord(std::string record);

    int count() const { return m_count; }
    BootCounts Count() const;

private:
    bool Write();

    const Logger& m_log;
    std::string m_image;
    int m_count = 0;
};
