#include "controller/drv/CBattery.h"

#include "common/text.h"
#include "controller/drv/CGsensor.h"
#include "controller/drv/CRearCam.h"
#include "controller/msg/app_msg.h"
#include "platform/board/node.h"
#include "platform/settings/preferences.h"

namespace {

constexpr char kSupplyAdcNode[] = "/sys/devices/platform/gpadc_iio/gp1data";
constexpr int kAccLine = 228;  // low when on
constexpr int kReads = 3;

// Milliseconds. The driver ticks and reads faster until its filter is full.
constexpr int kFillingPeriod = 10, kFillingReadInterval = 100;
constexpr int kPeriod = 50, kReadInterval = 500;
constexpr int kSupercapChargeTime = 1000;
constexpr int kAccDebounceTime = 2000;
constexpr int kLowVoltageTime = 18000;
constexpr int kMonitorValue = 60000;

// While driving, a charged supercapacitor bridges this much: starting the engine must not end the recording.
constexpr board::Duration kDcDipTime = 500ms;

}  // namespace

struct CBattery::Watch {
    int period = kFillingPeriod;
    int sinceRead = 0;
    SupplySample sample;
    SupplyFilter filter;

    int chargeTime = 0;
    bool IsCharged() const { return chargeTime >= kSupercapChargeTime; }

    bool accReference = false, accReading = false;

    // Begins anew with every Enable().
    struct Round {
        int lowVoltageTime = 0, accTime = 0, dcOutTime = 0;
        board::Instant dcOutSince;
        bool accEvent = false, dcOutEvent = false;

        bool HasEvent() const { return accEvent || dcOutEvent; }
    } round;
};

CBattery::CBattery(int id, const char* name, const DriverHost& host)
    : CThreadDriver(id, name, "BB_DEBUG_BATTERY"), m_host(host), m_accLine(kAccLine) {
    m_accLine.MakeInput();
    Create();
}

void CBattery::Enable() {
    m_rearm = true;
    CThreadDriver::Enable();
}

void CBattery::AccCheckStop() {
    if (!IsRunning())
        return DrvDebug(kLogError, "thread disable error - already destroy\n");
    m_accCheck = false;
    DrvDebug(kLogInfo, "thread disable\n");
}

void CBattery::SetLowVoltageLimit() {
    m_lowVoltageLimit = GetLowBatteryVoltageValue(m_voltageType);
    if (m_lowVoltageLimit <= 0)
        DrvDebug.Framed(kLogInfo, '+', 25, "Low Voltage Event Disable");
    DrvDebug(kLogInfo, "Set Low Voltage Limit:%2.1f\n", GetLowVoltageLimit());
}

void CBattery::SetLowVoltageEvent(bool enable) {
    DrvDebug.Framed(kLogInfo, '+', 36, "Low Voltage Event Set:%d, Volt:%2.1f", enable, GetLowVoltageLimit());
    m_lowVoltageEvent = enable;
}

void CBattery::BatteryMonitorEnable() {
    if (!IsRunning())
        return DrvDebug(kLogError, "thread enable error - already destroy\n");
    if (!m_monitor.exchange(true))
        DrvDebug.Framed(kLogInfo, '+', 26, "Battery Monitor Enable(%d)", kMonitorValue);
}

void CBattery::BatteryMonitorDisable() {
    if (!IsRunning())
        return DrvDebug(kLogError, "thread disable error - already destroy\n");
    if (m_monitor.exchange(false))
        DrvDebug.Framed(kLogInfo, '+', 23, "Battery Monitor Disable");
}

bool CBattery::CheckAcc() const {
    bool seenLow = false;
    for (int read = 0; read < kReads; ++read)
        seenLow |= !m_accLine.Get().value_or(true);
    return seenLow && ReadIgnitionMillivolts() > std::max(GetAccCheckVoltage(), 0);
}

bool CBattery::CheckDc() {
    m_dcWindow.Store({});
    for (size_t read = 0; read < DcWindow().readings.size(); ++read)
        CheckDcOut(true, false);
    return CheckDcOut(true, false);
}

int CBattery::ReadSupplyAdc() {
    const auto text = board::ReadNode(kSupplyAdcNode);
    if (!text)
        return 0;
    m_adcText.Store(std::string(Trim(*text)));
    return ParseInt(*text).value_or(0);
}

int CBattery::CorrectedMillivolts(int adc) const {
    return CorrectInputDrop(SupplyMillivolts(adc), m_host.IsRearCamUse());
}

std::optional<SupplySample> CBattery::ReadBattery() {
    const int adc = ReadSupplyAdc();
    const int millivolts = SupplyMillivolts(adc);
    if (adc > 0 && (millivolts >= kDcOutMillivolts || !m_dcIn))
        return SupplySample{adc, CorrectedMillivolts(adc)};
    DrvDebug(kLogInfo, "====================== Battery ADC error(ADC:%d,VOLT:%d,DC:%d) ======================\n", adc,
             millivolts, GetDc());
    return std::nullopt;
}

bool CBattery::CheckDcOut(bool park, bool acc) {
    const int adc = ReadSupplyAdc();
    if (adc < 0)
        return true;
    const int millivolts = CorrectedMillivolts(adc);
    return m_dcWindow.With([&](DcWindow& window) {
        if (millivolts <= kDcOutMillivolts)
            DrvDebug(kLogDebug, "DC Out detect(%zu,%d).(acc:%d, adc:%d, voltage:%d mV)\n", window.index, window.full,
                     acc, adc, millivolts);
        const DcWindow::Verdict verdict = window.Add(millivolts, !park && !acc);
        if (verdict == DcWindow::Verdict::GoneQuickly)
            DrvDebug(kLogDebug, "Drive Quick DC Out checked.(adc:%d, voltage:(%d mV, %d mV)\n", adc, millivolts,
                     millivolts);
        if (verdict == DcWindow::Verdict::Gone)
            DrvDebug(kLogDebug, "DC Out checked.(adc:%d, average voltage:%d mV)\n", adc, window.Mean());
        return verdict == DcWindow::Verdict::Present;
    });
}

void CBattery::Run() {
    Watch watch;
    DecideSystem(watch);
    while (WaitTick(watch.period * 1ms)) {
        ChargeSupercap(watch);
        if (IsEnable())
            Tick(watch);
        else if (watch.IsCharged())
            WaitEnabled();
    }
}

void CBattery::DecideSystem(Watch& watch) {
    m_acc = watch.accReference = watch.accReading = CheckAcc();
    DrvDebug(kLogInfo, "ACC : %d, decision : %d\n", watch.accReading, watch.accReading);
    DrvDebug(kLogInfo, "DC : %d, decision : %d\n", 1, 1);

    int sum = 0;
    for (int read = 0; read < kReads; ++read)
        sum += ReadSupplyAdc();
    m_voltageType = VoltageTypeOf(CorrectedMillivolts(sum / kReads));
    SetLowVoltageLimit();
    DrvDebug(kLogInfo, "System voltage decision - %d, low voltage:%02.1f\n", GetVoltageType(), GetLowVoltageLimit());

    // The ignition is watched from the first Enable() after this.
    m_accInput = watch.accReading;
    m_rearm = false;
    m_ready = true;
}

void CBattery::ChargeSupercap(Watch& watch) {
    if (watch.IsCharged())
        return;
    watch.chargeTime += watch.period;
    if (watch.IsCharged())
        DrvDebug(kLogInfo, "[[[ Supercap is fully charged.(charge time:%d msec, full:%d) ]]]\n", watch.chargeTime, 1);
}

void CBattery::Rearm(Watch& watch) {
    DrvDebug(kLogInfo, "Battery Re-Enable(voltype:%d, dc:%d, acc:%d)\n", GetVoltageType(), 1, GetAcc());
    m_accCheck = m_dcIn = true;
    m_accInput = watch.accReference = GetAcc();
    watch.filter.Restart();
    watch.round = {};
}

void CBattery::Tick(Watch& watch) {
    if (m_rearm.exchange(false))
        Rearm(watch);
    Sample(watch);

    const int meanAdc = watch.filter.MeanAdc();
    const int millivolts = CorrectedMillivolts(meanAdc);
    if (watch.filter.IsFull()) {
        m_voltage = static_cast<float>(millivolts) / 1000;
        WatchLowVoltage(watch);
        if (!watch.round.dcOutEvent)
            CheckDcOut(m_parkMode, watch.accReading) ? OnDcPresent(watch) : OnDcMissing(watch);
    }
    if (m_accCheck)
        WatchAcc(watch);

    const Watch::Round& round = watch.round;
    DrvDebug(kLogDebug,
             "type=%d(C:1,Idx:0),ADC=%d(%d),Volt=%d(%d)mV, %02.1f(%02.1f)/%d(0) ACC-%d/%d/%d, DC-1/%d/%d, "
             "LV enable:%d\n",
             GetVoltageType(), watch.sample.adc, meanAdc, watch.sample.millivolts, millivolts, GetVoltage(),
             GetVoltage(), round.lowVoltageTime, watch.accReading, round.accTime, round.accEvent, round.dcOutTime,
             round.dcOutEvent, m_lowVoltageEvent.load());
}

void CBattery::Sample(Watch& watch) {
    const bool filling = !watch.filter.IsFull();
    if (!filling)
        watch.period = kPeriod;

    if (watch.sinceRead < (filling ? kFillingReadInterval : kReadInterval)) {
        watch.sinceRead += watch.period;
    } else if (filling || m_monitor) {
        watch.sinceRead = 0;
        watch.sample = ReadBattery().value_or(watch.sample);
        DrvDebug(kLogTrace, "Battery update adc:%d, volt:%d\n", watch.sample.adc, watch.sample.millivolts);
    } else {
        watch.sinceRead = 0;
        DrvDebug(kLogTrace, "Battery monitor disable:%d\n", 0);
    }

    const auto [older, newer] = watch.filter.Previous();
    if (!watch.filter.Add(watch.sample))
        DrvDebug(kLogDebug, "Battery Noise Detect : %d -> %d -> %d\n", older, newer, watch.sample.millivolts);
}

void CBattery::WatchLowVoltage(Watch& watch) {
    if (!m_lowVoltageEvent || watch.accReference || watch.round.HasEvent())
        return;
    int& time = watch.round.lowVoltageTime;
    if (m_lowVoltageLimit <= 0 || m_voltage > m_lowVoltageLimit) {
        time = 0;
        return;
    }
    if (time == 0)
        DrvDebug.Framed(kLogError, '+', 37, "[EVENT] Low Voltage Detected : %02.1f", GetVoltage());
    time += watch.period;
    if (time > kLowVoltageTime) {
        time = 0;
        DrvDebug.Event(28, "[EVENT] Low Voltage : %02.1f", GetVoltage());
        AppUiCommand(APP_MSG_ID_UI_BATTERY_LOW_VOLTAGE);
    }
}

void CBattery::OnDcPresent(Watch& watch) {
    if (CGsensor* gsensor = m_gsensor; gsensor && watch.round.dcOutTime > 0)
        gsensor->Enable();
    watch.round.dcOutTime = 0;
    if (m_dcIn.exchange(true))
        return;
    if (watch.IsCharged())
        DrvDebug(kLogInfo, "[[[ Supercap is discharged. Try to charge again.(charge time:%d msec, full:%d) ]]]\n",
                 watch.chargeTime, 1);
    watch.chargeTime = 0;
}

void CBattery::OnDcMissing(Watch& watch) {
    Watch::Round& round = watch.round;
    m_dcIn = false;
    if (round.dcOutTime == 0) {
        if (CGsensor* gsensor = m_gsensor)
            gsensor->Disable();
        round.dcOutSince = board::Now();
    }
    round.dcOutTime += watch.period;
    if (watch.IsCharged() && !m_parkMode && board::Now() - round.dcOutSince < kDcDipTime)
        return;

    if (CRearCam* rearCam = m_rearCam; rearCam && rearCam->IsPowerOn()) {
        DrvDebug.Framed(kLogError, '-', 32, " DC OUT. Rear Camera Power Off. ");
        rearCam->SetPower(false);
    }
    round.dcOutEvent = true;
    DrvDebug.Event(36, "[EVENT] DC - OUT(%s). %02.1fV, Charge(%d)", m_parkMode ? "PARK" : "DRIVE", GetVoltage(),
                   watch.IsCharged());
    Disable();  // first, or it could undo the Enable() with which the controller answers
    AppUiCommand(APP_MSG_ID_UI_BATTERY_DC_OUT);
}

void CBattery::WatchAcc(Watch& watch) {
    Watch::Round& round = watch.round;
    const bool on = m_accInput = watch.accReading = CheckAcc();
    if (on == watch.accReference) {
        round.accTime = 0;
        return;
    }
    // The camera needs a moment before it gives a picture.
    if (CRearCam* rearCam = m_rearCam; on && rearCam && !rearCam->IsPowerOn()) {
        DrvDebug.Framed(kLogError, '-', 46, " ACC IN. Park To Drive. Rear Camera Power On. ");
        rearCam->SetPower(true);
    }
    if (round.HasEvent() || (round.accTime += watch.period) <= kAccDebounceTime)
        return;

    round.accEvent = true;
    m_acc = on;
    DrvDebug.Event(17, "[EVENT] ACC - %s", on ? "IN " : "OUT");
    AccCheckStop();
    AppUiCommand(on ? APP_MSG_ID_UI_BATTERY_ACC_IN : APP_MSG_ID_UI_BATTERY_ACC_OUT);
}
