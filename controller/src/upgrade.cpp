#include "controller/src/upgrade.h"

#include "controller/src/app_thread.h"
#include "controller/src/devices.h"
#include "controller/src/firmware_file.h"
#include "controller/src/senders.h"
#include "controller/src/sound.h"
#include "controller/src/utilities.h"
#include "platform/board/flash.h"
#include "platform/board/node.h"
#include "platform/board/system.h"
#include "platform/os/file.h"
#include "platform/os/program.h"

namespace {

std::optional<FirmwareFile> g_accepted;

struct Target {
    int id;
    const char* name;
    FirmwareImage FWUpgradeHeader::*image;
    const char* partition = nullptr;
    std::optional<board::BootStage> stage{};
};

// In the order of writing. The partition table is never written.
constexpr Target kTargets[] = {
    {4, "LOGO", &FWUpgradeHeader::logo, "/dev/nanda"},
    {8, "UBOOT", &FWUpgradeHeader::uboot, nullptr, board::BootStage::UBoot},
    {1, "BOOT0", &FWUpgradeHeader::boot0, nullptr, board::BootStage::Boot0},
    {2, "ENV", &FWUpgradeHeader::env, "/dev/nandb"},
    {64, "MBR", &FWUpgradeHeader::mbr},
    {16, "KERNEL", &FWUpgradeHeader::kernel, "/dev/nandc"},
    {32, "ROOTFS", &FWUpgradeHeader::rootfs, "/dev/nandd"},
};

bool write_boot0_uboot(const Target& target, const std::string& path, FirmwareImage image) {
    Print("##############################################\n");
    Print("[%s]: cmd(%d), path(%s) fileoffset(%u) filesize(%u)\n", __func__, target.id, path.c_str(), image.offset,
          image.size);
    const auto bytes = FWUpgradeImageRead(path, image);
    if (!bytes)
        Print("[%s]fread error!![%s - %d,%u]\n", __func__, path.c_str(), 0, image.size);
    else if (!board::WriteBootStage(*target.stage, *bytes))
        Print("[ioctl] BLKREADBOOT0 error!![%d]\n", errno);
    else
        return true;
    return false;
}

bool CopyToPartition(const Target& target, const std::string& path, FirmwareImage image) {
    const auto bytes = FWUpgradeImageRead(path, image);
    return bytes && board::WritePartition(target.partition, *bytes);
}

bool FWUpgradeMtd(const Target& target, const std::string& path, FirmwareImage image) {
    FWUpgradeDebug(kLogInfo, "FWUpgradeMtd start mtd:%d, path:%s fileoffset:%x filesize:%u\n", target.id, path.c_str(),
                   image.offset, image.size);
    if (!target.partition && !target.stage) {
        FWUpgradeDebug(kLogInfo, "FWUpgradeMtd %s skip\n", target.name);
        return true;
    }
    FWUpgradeDebug(kLogInfo, "%s\n", target.name);
    FWUpgradeDebug(kLogInfo, "FWUpgradeMtd Erase:\n");

    // The log tells of the copy as the command that would do it by hand.
    std::string command;
    if (target.partition) {
        command = Format("/bin/dd if=%s of=%s ibs=%u skip=%u obs=%u count=1 iflag=skip_bytes", path.c_str(),
                         target.partition, image.size, image.offset, image.size);
        FWUpgradeDebug(kLogInfo, "cmd : %s\n", command.c_str());
    }
    const bool written = (target.partition ? CopyToPartition : write_boot0_uboot)(target, path, image);
    if (written)
        FWUpgradeDebug(kLogInfo, "FWUpgradeMtd Write:%s\n", command.c_str());
    else
        FWUpgradeDebug(kLogError, "FWUpgradeMtd %s write error:%d(%s)\n", target.name, errno, ErrorText());
    return written;
}

// One failure does not stop the rest: the more images are of one version, the better the board's chances.
bool WriteImages(const FirmwareFile& file) {
    bool complete = true;
    for (const Target& target : kTargets)
        if (const FirmwareImage image = file.header.*target.image; image.IsPresent())
            complete &= FWUpgradeMtd(target, file.path, image);
    return complete;
}

// "m12" is -12, and "p7" is 7.
int FWUpgradeCalibrationValue(const std::string& variable) {
    const auto text = board::GetBootVariable(variable);
    if (!text) {
        FWUpgradeDebug(kLogError, " File Read Data Zero! \n");
        return 0;
    }
    const size_t sign = text->find_first_of("mp");
    const bool found = sign != std::string::npos;
    const int magnitude = found ? std::max(ParseInt(text->substr(sign + 1)).value_or(0), 0) : 0;
    const int value = found && (*text)[sign] == 'm' ? -magnitude : magnitude;
    // The position is the letter's in the tool's line, "g_x=m12".
    FWUpgradeDebug(kLogInfo, " %s -> read_calibration_data (%d) , search_number (%zu) \n",
                   found ? text->substr(sign, 1).c_str() : "NO Serch", value, found ? variable.size() + 1 + sign : 0);
    return value;
}

// What was measured for this very camera, and goes with the boot loader's old variables.
class Calibration {
public:
    Calibration() : m_cropTop(Crop("crop_top", kUsualCropTop)), m_cropLeft(Crop("crop_left", kUsualCropLeft)) {
        m_offsets = {FWUpgradeCalibrationValue("g_x"), FWUpgradeCalibrationValue("g_y"),
                     FWUpgradeCalibrationValue("g_z")};
        FWUpgradeDebug(kLogInfo, " Read Calibration Data : x(%d), y(%d), z(%d) \n", m_offsets.x, m_offsets.y,
                       m_offsets.z);
    }

    void Restore() const {
        board::SetBootVariable("crop_top", std::to_string(m_cropTop));
        board::SetBootVariable("crop_left", std::to_string(m_cropLeft));
        CGsensor::SaveCalibration(m_offsets);
    }

private:
    static constexpr int kUsualCropTop = 12, kUsualCropLeft = 336;

    static int Crop(const std::string& name, int usual) {
        const int value =
            ParseInt(board::ReadNode("/sys/devices/platform/vipp_crop/" + name).value_or("")).value_or(-1);
        return value < 0 ? usual : value;
    }

    int m_cropTop, m_cropLeft;
    GsensorCounts m_offsets;
};

void AnnounceStart() {
    if (app.upgradeMode) {
        AppGuiNotificationParam(GUI_NOTIFICATION_POWER_ON, 0);
        board::Sleep(2s);
    }
    AppPlaySound(app.upgradeMode ? SOUND_UPGRADE_MODE_UPGRADE : SOUND_UPGRADE);
    AppGuiNotification(app.upgradeMode ? GUI_NOTIFICATION_UPGRADE_MODE : GUI_NOTIFICATION_UPGRADE);
}

void Complete(const FirmwareFile& file) {
    if (!file.keep) {
        if (RemoveFile(file.path))
            FWUpgradeDebug(kLogInfo, "%s firmware dat file delete success.\n", file.path.c_str());
        else if (errno != ENOENT)
            FWUpgradeDebug(kLogError, "%s firmware dat file delete error:%d(%s)\n", file.path.c_str(), errno,
                           ErrorText());
        sync_qzn();
        board::Sleep(2s);
    }
    AppGuiNotification(app.upgradeMode ? GUI_NOTIFICATION_UPGRADE_MODE_COMPLETE : GUI_NOTIFICATION_UPGRADE_COMPLETE);
    FWUpgradeDebug(kLogInfo, "Firmware Upgrade Finished. System Reboot\n");
}

void Quieten() {
    AppPlayStopWait(kThenMute);
    DeviceDrvDestroy();
    sync_qzn();
}

void SayGoodbye(bool complete) {
    DeviceDrvCreateSound();
    if (complete)
        AppPlaySound(SOUND_UPGRADE_MODE_COMPLETE_REBOOT);
    drv.lcd->TurnOff();
    drv.lcd->Reset();
    AppPlaySound(SOUND_UPGRADE_MODE_SYSTEM_RESET);
    Quieten();
}

}  // namespace

bool FWUpgradeFileCheck() {
    g_accepted.reset();
    if (!ExistsFile(kCardDir)) {
        FWUpgradeDebug(kLogError, "folder  - %s is not exist.\n", kCardDir);
        return false;
    }
    FWUpgradeDebug(kLogInfo, "FWUpgradeFileCheck. Firmware File Check - %s\n", kCardDir);
    const auto file = FWUpgradeFileFind(kCardDir);
    FWUpgradeDebug(kLogInfo, "FWUpgradeFileCheck. Found result:%s\n", file ? file->path.c_str() : "NONE");
    if (!file)
        return false;

    AnnounceStart();
    if (const auto header = FWUpgradeFileAnalyze(file->path))
        g_accepted = {file->path, file->keep, *header};
    return g_accepted.has_value();
}

void FWUpgradeRun() {
    if (!g_accepted)
        return FWUpgradeDebug(kLogError, "FWUpgradeRun. There is no accepted firmware file.\n");

    // A board whose flash is half written does not start again.
    IgnoreCaughtSignals();
    AppHaltIfAsked();
    SetRecordStatus(RECORD_STATUS_STOPPED);
    drv.led->SetStatusMode(LED_STATUS_UPGRADE);
    DeviceDrvPowerCtrlOn();
    const Calibration calibration;
    Quieten();

    // The calibration exists only in memory until it is restored, so that comes before any announcement.
    const bool complete = WriteImages(*g_accepted);
    calibration.Restore();
    if (complete)
        Complete(*g_accepted);
    else
        FWUpgradeDebug(kLogError, "Firmware Upgrade Failed. %s is kept. System Reboot\n", g_accepted->path.c_str());
    SayGoodbye(complete);

    drv.lcd->TurnOff();
    drv.lcd->Reset();
    if (g_accepted->keep && complete)
        drv.led->SetStatusMode(LED_STATUS_UPGRADE_DONE);
    for (;;) {
        if (g_accepted->keep)
            DeviceDrvPowerCtrlOff();
        else
            DeviceDrvSystemReboot();
        board::Sleep(1s);
        FWUpgradeDebug(kLogInfo, "Reboot\n");
    }
}
