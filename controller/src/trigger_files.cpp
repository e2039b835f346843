#include "controller/src/trigger_files.h"

#include "controller/src/devices.h"
#include "controller/src/timer_ids.h"
#include "controller/src/utilities.h"
#include "platform/board/node.h"
#include "platform/board/system.h"
#include "platform/board/touch.h"
#include "platform/os/clock.h"
#include "platform/os/file.h"

namespace {

using File = const TriggerFile&;

constexpr char kFixedFileMarker[] = "create_fixedfile.txt";
constexpr char kSettingsCopy[] = "config.bin";
constexpr int kFullScale = 100;

void DeleteIfPresent(const std::string& path, const char* what) {
    if (ExistsFile(path))
        DeleteAndLog(path, what);
}

void ForgetTouchCalibration(File file) {
    DeleteAndLog(file.path(), "clear file");
    DeleteIfPresent(board::TouchCalibrationPath(), "calibration file");
}

void ForgetEverything(File file) {
    ForgetTouchCalibration(file);
    for (const std::string& path : SettingFiles())
        DeleteIfPresent(path, "internal config file");
    DeleteIfPresent(ConfigPath(kSettingsCopy), "mmc config file");
    DeviceDrvSystemReboot();
    board::Sleep(3s);
}

void SwitchOn(auto& flag, const char* name) {
    flag = true;
    AppDebug(kLogInfo, "%s(%d)\n", name, 1);
}

void SwitchOn(auto& flag, const char* name, File file) {
    flag = true;
    AppDebug(kLogInfo, "%s(%d). %s\n", name, 1, file.path());
}

void ForcePark(File) {
    SwitchOn(app.forcedPark, "Forced Park Recording.");
    dashHubInfo.recordMode = RECORD_MODE_PARK;
}

void SetParkTimeout(File file) {
    constexpr int kLongest = INT32_MAX / 1000;
    app.fixedParkTimeout = std::clamp(file.Number(0, 0), 0, kLongest) * 1s;
    AppDebug(kLogInfo, "park timeout duration :%d msec\n", static_cast<int>(app.fixedParkTimeout.count()));
}

void EnterEncoderTest(File file) {
    app.encoderTestMode = true;
    AppDebug(kLogInfo, "Encoder Test Mode. %s, Value:%d\n", file.path(), 1);
}

void SetTemperatureLimits(File file) {
    TemperatureLimits limits = GetHighTempValue();
    const std::pair<const char*, int*> lines[] = {{"powerOn", &limits.powerOn},     {"powerOff", &limits.powerOff},
                                                  {"clockDown", &limits.clockDown}, {"clockUp", &limits.clockUp},
                                                  {"lcdOn", &limits.lcdOn},         {"lcdOff", &limits.lcdOff}};
    for (size_t line = 0; const auto& [name, limit] : lines) {
        *limit = file.Number(line++, *limit);
        AppDebug(kLogInfo, "Temp Set - %sTemp:%d\n", name, *limit);
    }
    drv.temp->SetTemperatureLimit(limits);
}

void ShowGsensor(File) {
    dashHubInfo.gsensorCalibration = GSENSOR_CALIBRATION_REQUESTED;
    AppDebug(kLogInfo, "Display Gsensor Value(%d)\n", dashHubInfo.gsensorCalibration);
    dashHubInfo.chipId = ChipIdIn(board::ChipIdText());
}

void StoreGsensorOffsets(File file) {
    const auto offset = [&](size_t line) { return std::max(file.Number(line, 0), -INT32_MAX); };
    CGsensor::SaveCalibration({offset(0), offset(1), offset(2)});
}

void CalibrateGsensor(File file) {
    drv.gsensor->SetCalibration({}, true);
    ShowGsensor(file);
}

void DisableLowVoltage(File file) {
    AppDebug(kLogInfo, "Low Voltage Power Off Disable(%d). %s\n", 1, file.path());
    drv.battery->SetLowVoltageEvent(false);
}

void DisableHighTemperature(File file) {
    AppDebug(kLogInfo, "High Temp Power Off Disable(%d). %s\n", 1, file.path());
    drv.temp->SetHighTempEvent(false);
}

void Consume(File file, const char* what) {
    AppDebug(kLogInfo, "%s.(%s)\n", what, file.path());
    DeleteAndLog(file.path(), "file");
}

void SetKernelLogLevel(File file) {
    constexpr int kEverything = 8;
    board::WriteNode("/proc/sys/kernel/printk", std::to_string(file.Number(0, kEverything)));
}

void OverrideVolume(File file) {
    app.volumeOverride = std::min(file.Number(0, 0), kFullScale);
    AppSetSpeakerVolume(app.volumeOverride);
    AppDebug(kLogInfo, "Speaker Volume Set:%d\n", app.volumeOverride);
}

void OverrideBrightness(File file) {
    app.brightnessOverride = std::min(file.Number(0, -1), kFullScale);
    drv.lcd->SetBrightness(app.brightnessOverride);
    AppDebug(kLogInfo, "LCD Brightness Set:%d\n", app.brightnessOverride);
}

void EnterFactoryMode(File file) {
    AppDebug(kLogInfo, "Factory Mode Enable. %s\n", file.path());
    app.factoryMode = true;
    drv.battery->SetLowVoltageEvent(false);
    drv.temp->SetHighTempEvent(false);
    drv.rearCam->Enable();
    AppSetFactoryLeds();
}

void WriteChipId(File file) {
    write_file(file.path(), board::ChipIdText());
    AppDebug(kLogInfo, "Chip id check. \n");
}

void SetTime(File file) {
    const std::string line = file.FirstLine();
    AppDebug(kLogInfo, "Timeset found. time:%s\n", line.c_str());
    if (std::tm time{}; !strptime(line.c_str(), "%Y-%m-%d %H:%M:%S", &time)) {
        AppDebug(kLogError, "Timeset parsing error. time:%s\n", line.c_str());
    } else if (!IsPlausibleTime(time)) {
        AppDebug(kLogError, "Timeset invalid time. %s\n", DateTimeText(time, "-").c_str());
    } else {
        AppDebug(kLogInfo, "Timeset Update. %s\n", DateTimeText(time, "-").c_str());
        AppSetClock(time);
    }
    DeleteAndLog(file.path(), "file", "Timeset ");
}

void PlayEverySound(File file) {
    const int volume = file.Number(0, kFullScale);
    AppDebug(kLogInfo, "Audio File Test. volume:%d\n", volume);
    KillTimer(APP_TIMER_ID_GUI_ALIVE);
    drv.audio->AudioFileTest(volume);
    StartTimer(APP_TIMER_ID_GUI_ALIVE, kGuiAliveTime);
}

// The receiver reads the file itself.
void ReplayGps(File) {
    if (!app.sleepWakeupMode && app.sleepWakeupType == WAKEUP_NONE)
        drv.gps->RunSimulation();
}

void ShowGpsSense(File) {
    SwitchOn(dashHubInfo.gpsSense, "GPS Sensitivity");
    StartTimer(APP_TIMER_ID_GPS_SENSE, kGpsSensePeriod);
}

void KeepGpsOn(File) {
    AppDebug(kLogInfo, "OPEN LOG Enable(%d)\n", 1);
    drv.gps->SetAlwaysPowerOn(true);
}

void SetTimeZone(File file) {
    const int offset = GmtOffsetIn(file.FirstLine()), minutes = std::abs(offset) / 60;
    AppDebug(kLogInfo, "Read GMT Time:%s, %+d(%d:%d)\n", file.FirstLine().c_str(), offset, minutes / 60, minutes % 60);
    SetNetTimeZoneSettingValue(CompareTimeZoneValue(offset));
    SetSettingUpdate();
    AppSaveSettings();
}

void SetIgnitionThreshold(File file) {
    if (const auto millivolts = ReadValueFromPath(file.path())) {
        AppDebug(kLogInfo, "ACC Check Voltage Test Value(%d)\n", *millivolts);
        drv.battery->SetAccCheckVoltage(*millivolts);
    }
}

void CheckOptionSensor(File) {
    AppDebug(kLogInfo, "Option sensor check popup is enabled.\n");
    drv.led->SetOptionSensorPopup(true);
    drv.led->OptionSensorEnable(true);
    drv.led->SetOptionSensorValue(0);
}

// In this order. What is in dashHubInfo or AppRunState has been cleared at the start of the run.
constexpr Trigger kTriggers[] = {
    {"touch.txt", ForgetTouchCalibration},
    {"clear.txt", ForgetEverything},
    {"autoevent.txt", AppAutoTestStart},
    {"autogsensor.txt", AppAutoTestStart},
    {"randomevent.txt", AppAutoTestStart},
    {"autotouch.txt", AppAutoTestStart},
    {"park.txt", ForcePark, [] { app.forcedPark = false; }},
    {"nightvision.txt", [](File) { SwitchOn(app.forcedNightVision, "Forced night vision on"); },
     [] { app.forcedNightVision = false; }},
    {"/mnt/mmc/isp_config", [](File) { AppDebug(kLogInfo, "Forced isp config(%d)\n", 1); }},
    {"autopark.txt", AppAutoTestStart},
    {"autostartstop.txt", AppAutoTestStart},
    {"autorestart.txt", AppAutoTestStart},
    {"autoch.txt", AppAutoTestStart},
    {"autoreset.txt", AppAutoTestStart},
    {"parktimeout.txt", SetParkTimeout},
    {"encoder_test.txt", EnterEncoderTest},
    {"tempset.txt", SetTemperatureLimits},
    {"tempon.txt", [](File) { SwitchOn(dashHubInfo.tempOn, "Display Temp on LCD & OSD"); }},
    {"gsensoron.txt", ShowGsensor},
    {"gsensorcaldata.txt", StoreGsensorOffsets},
    {"autogsensorcalibration.txt", CalibrateGsensor},
    {"lowvol_disable.txt", DisableLowVoltage, [] { drv.battery->SetLowVoltageEvent(IsPark()); }},
    {"hightemp_disable.txt", DisableHighTemperature, [] { drv.temp->SetHighTempEvent(IsPark()); }},
    {"event_disable.txt", [](File file) { SwitchOn(app.eventSkip, "Gsensor & Motion Event are disable", file); }},
    {"lcdon.txt", [](File file) { SwitchOn(dashHubInfo.lcdOn, "LCD always on", file); }},
    {"format.txt", [](File file) { Consume(file, "PC Viewer delete all files"); }},
    {"/mnt/mmc/delete_list.txt", [](File file) { Consume(file, "KS delete list is found"); }},
    {"bootcount.txt", [](File file) { SwitchOn(dashHubInfo.bootCountOn, "Boot Count On", file); }},
    {"vmbootcount.txt", [](File file) { SwitchOn(dashHubInfo.bootCountOn, "Vellmar Boot Count On", file); }},
    {"autoadas.txt", AppAutoTestStart},
    {"adastest.txt", [](File) { dashHubInfo.adasTest = true; }},
    {"kernel_debug.txt", SetKernelLogLevel},
    {"volume.txt", OverrideVolume, [] { app.volumeOverride = -1; }},
    {"brightness.txt", OverrideBrightness, [] { app.brightnessOverride = -1; }},
    {"factory.txt", EnterFactoryMode},
    {"chipcheck.txt", WriteChipId},
    {"fisheyecalibraion.txt", [](File) { dashHubInfo.fisheyeCalibration = true; }},
    {"timeset.txt", SetTime},
    {"autolcd.txt", AppAutoTestStart},
    {"audio_test.txt", PlayEverySound},
    {"autorecchange.txt", AppAutoTestStart},
    {"gps.log", ReplayGps},
    {"gps_sense.txt", ShowGpsSense, [] { KillTimer(APP_TIMER_ID_GPS_SENSE); }},
    {"sys_info.txt", [](File) { SwitchOn(dashHubInfo.sysInfo, "SYSTEM info"); }},
    {"/mnt/mmc/open.txt", KeepGpsOn},
    {"/mnt/mmc/gmt.txt", SetTimeZone},
    {"acc_check_voltage.txt", SetIgnitionThreshold},
    {"option_sensor_check.txt", CheckOptionSensor},
};

}  // namespace

std::optional<TriggerFile> TriggerFile::Find(std::string_view name) {
    constexpr size_t kLongestRead = 4096;
    TriggerFile file;
    file.m_path = name.starts_with('/') ? std::string(name) : ConfigPath(name);
    if (!ExistsFile(file.m_path))
        return std::nullopt;
    file.m_lines = SplitLines(ReadFile(file.m_path, kLongestRead).value_or(""));
    return file;
}

int TriggerFile::Number(size_t line, int otherwise) const {
    return line < m_lines.size() && !Trim(m_lines[line]).empty() ? ParseInt(m_lines[line]).value_or(0) : otherwise;
}

void AppConfigFileCheck() {
    for (const Trigger& trigger : kTriggers) {
        if (const auto file = TriggerFile::Find(trigger.name))
            trigger.present(*file);
        else
            trigger.absent();
    }
    if (app.encoderTestMode)
        LogFramed('=', " Encoder Test Mode(%d). Ignore encoder error. ", app.encoderTestMode);
}

void AppFixedFileMarkerCreate() {
    if (!ExistsFile(ConfigPath(kSettingsCopy)))
        return AppDebug(kLogError, "Error Config.bin File. not create fixed file \n");
    TouchFile(ConfigPath(kFixedFileMarker));
    sync_qzn();
}

bool AppFixedFileMarkerExists() {
    const std::string path = ConfigPath(kFixedFileMarker);
    if (ExistsFile(path))
        return true;
    AppDebug(kLogInfo, "Not  %s File. not create fixed file \n", path.c_str());
    return false;
}

void AppFixedFileMarkerRemove() {
    if (AppFixedFileMarkerExists())
        DeleteAndLog(ConfigPath(kFixedFileMarker), "clear file");
}

int ChipIdIn(std::string_view text) {
    constexpr size_t kAt = 6, kDigits = 2;
    return text.size() < kAt + kDigits ? 0 : ParseInt(text.substr(kAt, kDigits), 16).value_or(0);
}

int GmtOffsetIn(std::string_view text) {
    constexpr int kLargest = 9999;
    int sign = 1, hours = 0, minutes = 0;
    int* field = &hours;
    for (const char c : text) {
        if (c == '+' || c == '-')
            sign = c == '+' ? 1 : -1;
        else if (c == ':')
            field = &minutes;
        else if (c >= '0' && c <= '9')
            *field = std::min(*field * 10 + (c - '0'), kLargest);
        else
            AppDebug(kLogError, "Read GMT Time Error:%c\n", c);
    }
    return sign * (hours * 60 + minutes) * 60;
}
