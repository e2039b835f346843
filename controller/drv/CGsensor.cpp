#include "controller/drv/CGsensor.h"

#include "common/text.h"
#include "controller/drv/accelerometer.h"
#include "controller/msg/app_debug.h"
#include "controller/msg/app_msg.h"
#include "platform/board/system.h"
#include "platform/settings/preferences.h"

namespace {

constexpr board::Duration kPeriod = 10ms, kPauseAfterProbe = 500ms;
constexpr int kPeakSamples = 10;

constexpr int kSettlingSamples = 300, kOffsetSamples = 100;
constexpr int kVerifyBlocks = 10, kVerifySamples = 50, kBadBlocksAllowed = 1;
constexpr int kMaxOffset = kCountsPerG, kMaxError = 6;

float InG(int counts) { return static_cast<float>(counts) / kCountsPerG; }

GsensorCounts OffsetsFor(GsensorCounts mean) { return {kAtRest.x - mean.x, kAtRest.y - mean.y, kAtRest.z - mean.z}; }

bool Exceeds(GsensorCounts counts, int limit) {
    return std::ranges::any_of(kAxes, [&](auto axis) { return std::abs(counts.*axis) > limit; });
}

}  // namespace

CGsensor::CGsensor(int id, const char* name) : CThreadDriver(id, name, "BB_DEBUG_GSENSOR") { Create(); }

CGsensor::~CGsensor() { Destroy(); }

void CGsensor::Stop() {
    if (!IsRunning())
        return;
    RequestStop();
    DrvDebug(kLogVerbose, "thread - Stop\n");
}

void CGsensor::SetRecordMode(RecordMode mode) {
    const ImpactLevels levels = GetGSesorSensitivityValue(mode);
    const bool park = mode == RECORD_MODE_PARK;
    GsensorCounts triggers{levels.x, levels.y, levels.z};
    const bool eventOn = triggers != GsensorCounts{} && (park || GetDriveModeValue());
    if (!eventOn) {
        triggers = {};
        DrvDebug.Framed(kLogInfo, '+', 21, "Gsensor Event Disable");
    }
    m_triggers.Store(eventOn ? std::optional(triggers) : std::nullopt);
    DrvDebug(kLogInfo,
             "Gsensor Record Mode Set - record:%s, sense:%d, sensitivity:%d, triggerX:%d, triggerY:%d, triggerZ:%d\n",
             park ? "PARK" : "DRIVE", levels.sensitivity, eventOn, triggers.x, triggers.y, triggers.z);
}

void CGsensor::SetCalibration(GsensorCounts offsets, bool calibrate) {
    m_offsets.Store(offsets);
    m_calMode = calibrate;
    DrvDebug(kLogInfo, " Set Calibration : Mode(%d), x(%d), y(%d), z(%d) \n", calibrate, offsets.x, offsets.y,
             offsets.z);
}

// The boot loader's tool would take a minus sign for an option, so the signs are the letters p and m.
void CGsensor::SaveCalibration(GsensorCounts offsets) {
    for (const auto& [axis, offset] : {std::pair{'x', offsets.x}, {'y', offsets.y}, {'z', offsets.z}}) {
        board::SetBootVariable(Format("g_%c", axis), Format("%c%lld", offset < 0 ? 'm' : 'p', std::llabs(offset)));
        AppDebug(kLogInfo, "%c data  :%d\n", axis, offset);
    }
}

void CGsensor::ReadCalibration() {
    const GsensorCounts offsets{read_calibration_data("g_x"), read_calibration_data("g_y"),
                                read_calibration_data("g_z")};
    m_offsets.Store(offsets);
    DrvDebug(kLogInfo, " Read Calibration Data : x(%d), y(%d), z(%d) \n", offsets.x, offsets.y, offsets.z);
}

int CGsensor::read_calibration_data(const std::string& variable) const {
    const auto value = board::GetBootVariable(variable);
    if (!value) {
        DrvDebug(kLogError, " File Read Data Zero! \n");
        return 0;
    }
    const std::string line = variable + "=" + *value;
    for (const auto& [letter, sign] : {std::pair{'m', -1}, {'p', 1}}) {
        if (const size_t at = line.find(letter); at != line.npos) {
            const int offset = sign * std::clamp(ParseInt(line.substr(at + 1)).value_or(0), -INT16_MAX, +INT16_MAX);
            DrvDebug(kLogInfo, " %c -> read_calibration_data (%d) , search_number (%zu) \n", letter, offset, at);
            return offset;
        }
    }
    DrvDebug(kLogInfo, " NO Serch -> read_calibration_data (0) , search_number (0) \n");
    return 0;
}

void CGsensor::EnterSleepSetting() {
    m_chip.With([](const auto& chip) {
        if (chip)
            chip->ArmWakeUp();
    });
}

bool CGsensor::ExitSleepSetting() {
    return m_chip.With([](const auto& chip) { return chip && chip->DisarmWakeUp(); });
}

void CGsensor::Run() {
    bool found = ProbeChip();
    DrvDebug(kLogInfo, "start Thread(init:%d)\n", found);
    ReadCalibration();
    while (!found && WaitTick(kPeriod)) {
        found = ProbeChip();
        DrvDebug(kLogError, "Gsensor Init Retry...(init:%d)\n", found);
        SleepWhileRun(kPauseAfterProbe);
    }

    while (IsRunning()) {
        if (m_calMode)
            Calibrate();
        else if (const auto sample = NextSample())
            DetectImpact(*sample);
    }
}

// A chip that has once answered is kept.
bool CGsensor::ProbeChip() {
    return m_chip.With([this](auto& chip) {
        if (auto found = Accelerometer::Probe(DrvDebug))
            chip = std::move(found);
        return chip != nullptr;
    });
}

std::optional<GsensorCounts> CGsensor::ReadSample() {
    const GsensorCounts offsets = m_offsets.Load();
    return m_chip.With([&](const auto& chip) { return chip->Read(offsets); });
}

// Nothing when the read failed or the driver is being destroyed.
std::optional<GsensorCounts> CGsensor::NextSample() {
    while (WaitTick(kPeriod)) {
        if (!IsEnable()) {
            m_peakSamples = 0;
            m_detector.Restart();
            WaitEnabled();
            continue;
        }
        const auto sample = ReadSample();
        if (sample)
            TrackPeak(*sample);
        if (!sample || m_peakFilled)
            return sample;
    }
    return std::nullopt;
}

void CGsensor::TrackPeak(GsensorCounts sample) {
    const bool blockFull = m_peakSamples == kPeakSamples;
    m_peakFilled |= blockFull;
    if ((m_restartPeak.exchange(false) && m_peakFilled) || blockFull)
        m_peakSamples = 0;
    for (const auto axis : kAxes)
        if (m_peakSamples == 0 || std::abs(sample.*axis) > std::abs(m_peak.*axis))
            m_peak.*axis = sample.*axis;
    ++m_peakSamples;
    if (!m_peakFilled)
        return;

    const GValue value{InG(m_peak.x), InG(m_peak.y), InG(m_peak.z)};
    m_gValue.Store(value);
    DrvDebug(kLogTrace, "MakeGValue return - x:%1.4f(%d), y:%1.4f(%d), z:%1.4f(%d)\n", value.x, m_peak.x, value.y,
             m_peak.y, value.z, m_peak.z);
}

void CGsensor::DetectImpact(GsensorCounts sample) {
    const auto triggers = m_triggers.Load();
    const EventStatus status = m_eventStatus;
    const bool suppressed = status == EVENT_STATUS_GSENSOR || status == EVENT_STATUS_MANUAL;
    if (triggers && m_detector.Feed(sample, *triggers, suppressed, GetGValue(), m_offsets.Load()))
        AppUiCommand(APP_MSG_ID_UI_GSENSOR_EVENT);
}

std::optional<GsensorCounts> CGsensor::MeanOf(int samples) {
    GsensorCounts sum;
    for (int count = 0; count < samples; ++count) {
        const auto sample = NextSample();
        if (!sample)
            return std::nullopt;
        for (const auto axis : kAxes)
            sum.*axis += *sample.*axis;
    }
    return GsensorCounts{sum.x / samples, sum.y / samples, sum.z / samples};
}

void CGsensor::Calibrate() {
    const auto finish = [this](AppMsgId result) {
        if (m_calMode.exchange(false) && IsRunning())
            AppUiCommand(result);
    };

    const auto mean = MeanOf(kSettlingSamples) ? MeanOf(kOffsetSamples) : std::nullopt;
    if (!mean)
        return finish(APP_MSG_ID_UI_GSENSOR_CALIBRATION_ERROR);
    const GsensorCounts offsets = OffsetsFor(*mean);
    m_offsets.Store(offsets);
    DrvDebug.Event(61, "Calibration !! DATA : x(%d), y(%d), z(%d) ", offsets.x, offsets.y, offsets.z);
    if (Exceeds(offsets, kMaxOffset))
        return finish(APP_MSG_ID_UI_GSENSOR_CALIBRATION_FAIL);

    // The offsets have to hold however often the chip is set up anew.
    int badBlocks = 0;
    for (int block = 0; block < kVerifyBlocks; ++block) {
        ProbeChip();
        const auto blockMean = SleepWhileRun(kPauseAfterProbe) ? MeanOf(kVerifySamples) : std::nullopt;
        if (!blockMean)
            return finish(APP_MSG_ID_UI_GSENSOR_CALIBRATION_ERROR);
        if (Exceeds(OffsetsFor(*blockMean), kMaxError)) {
            ++badBlocks;
            DrvDebug(kLogError, BOLD_RED "verifyCnt (%d)!! DATA : x(%d), y(%d), z(%d) \n" PLAIN, block, blockMean->x,
                     blockMean->y, blockMean->z);
        }
    }
    finish(badBlocks > kBadBlocksAllowed ? APP_MSG_ID_UI_GSENSOR_CALIBRATION_FAIL
                                         : APP_MSG_ID_UI_GSENSOR_CALIBRATION_OK);
}
