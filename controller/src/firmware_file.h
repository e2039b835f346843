// The firmware file that the user copies to the card: its name, its layout and whether it can be trusted.
#pragma once

#include <optional>

#include "platform/os/log.h"
#include "platform/os/memory.h"

inline const Logger FWUpgradeDebug("[FWUP] ", "BB_DEBUG_FWUP");

// Where an image lies in the file.
struct FirmwareImage {
    uint32_t offset = 0, size = 0;

    bool IsPresent() const { return offset != 0 && size != 0; }
};

struct FWUpgradeHeader {
    FixedText<16> model;
    FixedText<16> version;
    FirmwareImage logo, uboot, kernel, rootfs, boot0, env, mbr;
    uint32_t reserved[2]{};
};
RECORD_SIZE(FWUpgradeHeader, 96);

// The file ends with this mark, and then with the byte that makes the sum of all its bytes 0.
inline constexpr std::string_view kFirmwareMark = "ORVANTIS-K58-FW";
inline constexpr size_t kFirmwareTrailerSize = kFirmwareMark.size() + 1;
static_assert(kFirmwareTrailerSize == 16);

struct FirmwareFile {
    std::string path;
    bool keep = false;  // the factory's: it stays on the card, and the board ends switched off
    FWUpgradeHeader header;
};

// The first firmware file in the folder, with its header not yet read. Unless it is one to keep it is renamed, so that
// an upgrade that was cut short is not begun again at every start.
std::optional<FirmwareFile> FWUpgradeFileFind(const std::string& folder);

// The header of a sound file. A file that was read and is not sound is deleted.
std::optional<FWUpgradeHeader> FWUpgradeFileAnalyze(const std::string& path);

std::optional<MemBlock> FWUpgradeImageRead(const std::string& path, FirmwareImage image);
