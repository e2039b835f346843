#pragma once

#include <memory>
#include <vector>

#include "controller/drv/I2cDevice.h"
#include "controller/drv/gsensor_counts.h"

// Whichever of the seven chips is fitted, set to ±4 g. One thread at a time.
class Accelerometer {
public:
    struct Setting {
        uint8_t address, value;
    };
    using Settings = std::vector<Setting>;
    struct Chip;

    // Finds the chip and sets it up; null when none answers.
    static std::unique_ptr<Accelerometer> Probe(const Logger& log);
    Accelerometer(const Logger& log, const Chip& chip);

    // Only some chips take the calibration's `offsets`.
    std::optional<GsensorCounts> Read(GsensorCounts offsets) const;

    // See CGsensor::EnterSleepSetting() and ExitSleepSetting().
    void ArmWakeUp() const;
    bool DisarmWakeUp() const;

private:
    bool Identify() const;
    bool SoftReset() const;
    bool SetUp() const;
    void LogSample(std::span<const uint8_t> raw, GsensorCounts measured, GsensorCounts result) const;

    // Goes on after a failure; stops at one; tries each a few times.
    void WriteAll(const Settings& settings) const;
    bool WriteInTurn(const Settings& settings) const;
    void WriteInsisting(const Settings& settings) const;

    void ArmMc3416() const;
    void ArmDa280() const;
    void ArmBma253() const;
    bool DisarmMc3416() const;
    bool DisarmDa280() const;
    bool DisarmBma253() const;

    const Logger& m_log;
    const Chip& m_chip;
    const I2cDevice m_i2c;
};
