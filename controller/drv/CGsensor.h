#pragma once

#include <memory>

#include "common/modes.h"
#include "controller/drv/impact_detector.h"
#include "platform/os/driver_base.h"
#include "platform/os/guarded.h"

class Accelerometer;

// Samples the accelerometer every 10 ms on a thread of its own; any thread may call it.
// Posts APP_MSG_ID_UI_GSENSOR_EVENT, and APP_MSG_ID_UI_GSENSOR_CALIBRATION_OK, _FAIL or _ERROR.
class CGsensor final : public CThreadDriver {
public:
    CGsensor(int id, const char* name);
    ~CGsensor() override;

    // Ends the sampling without waiting for it.
    void Stop();

    // Takes the mode's trigger levels from the settings.
    void SetRecordMode(RecordMode mode);

    // No impact is posted while an impact or a manual event is being recorded.
    void SetEventStatus(EventStatus status) { m_eventStatus = status; }

    // The peak on each axis since RestartPeak(), or within the last tenth of a second.
    GValue GetGValue() const { return m_gValue.Load(); }
    void RestartPeak() { m_restartPeak = true; }

    // With `calibrate`, the driver then measures new offsets and checks them, which takes 15 s.
    void SetCalibration(GsensorCounts offsets, bool calibrate);

    // Into the boot loader's variables: the driver's own offsets, or given ones.
    void SaveCalibration() const { SaveCalibration(m_offsets.Load()); }
    static void SaveCalibration(GsensorCounts offsets);
    void ReadCalibration();

    // Makes motion wake the board.
    void EnterSleepSetting();

    // Undoes that, and tells whether motion did.
    bool ExitSleepSetting();

private:
    void Run() override;
    bool ProbeChip();
    std::optional<GsensorCounts> ReadSample();
    std::optional<GsensorCounts> NextSample();
    void TrackPeak(GsensorCounts sample);
    void DetectImpact(GsensorCounts sample);
    void Calibrate();
    std::optional<GsensorCounts> MeanOf(int samples);
    int read_calibration_data(const std::string& variable) const;

    Guarded<std::unique_ptr<Accelerometer>> m_chip;
    Guarded<GsensorCounts> m_offsets;
    Guarded<std::optional<GsensorCounts>> m_triggers;  // nothing while impacts are ignored
    Guarded<GValue> m_gValue;
    std::atomic<EventStatus> m_eventStatus = EVENT_STATUS_NONE;
    std::atomic<bool> m_restartPeak = false, m_calMode = false;

    // The worker's.
    ImpactDetector m_detector{DrvDebug};
    GsensorCounts m_peak;
    int m_peakSamples = 0;
    bool m_peakFilled = false;
};
