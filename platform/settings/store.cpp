/*
 * Keeps the settings in memory and moves them as one fixed-size record to and from a file with a
 * backup. Reading and changing values touch g_store alone; Load and SettingSave do the file work
 * under g_fileMutex, with a snapshot of the store. ReadIntact decides whether a file is usable,
 * and Encode makes the bytes to write. A change outlives the program only through SettingSave,
 * which CloseSetting calls if a caller has set the change mark.
 */
#include "platform/settings/store.h"

#include <array>

#include "common/product.h"
#include "platform/os/file.h"
#include "platform/os/guarded.h"
#include "platform/os/log.h"

namespace {

constexpr SettingInfo kSettings[] = {
#define SETTING(id, name, lowest, highest, initial, meaning) \
    {SETTING_ID_##name, #name, lowest, highest, initial, meaning},
#include "platform/settings/settings.def"
#undef SETTING
};

constexpr char kFileName[] = "/config.bin";
constexpr char kBackupName[] = "/config.bak";
constexpr uint32_t kFormat = 0x31474643;  // "CFG1"

// Goes to the file byte for byte, so another size or order of fields makes existing files unusable
// or wrongly read. A change of layout needs a new kFormat, so that ReadIntact turns the old files
// away.
struct SettingsFile {
    uint32_t format = kFormat;
    FixedText<32> model;
    std::array<int32_t, kSettingIds> values{};
    FishEyeInfo fishEye;
    uint32_t checksum = 0;  // CRC-32 of all before it
};
RECORD_SIZE(SettingsFile, 768);

// Starts from all ones, works bit by bit and inverts the result. `file` must reach at least to the
// checksum field, as `first` does not check its length.
uint32_t ChecksumOf(Bytes file) {
    uint32_t crc = ~0u;
    for (const std::byte byte : file.first(offsetof(SettingsFile, checksum))) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? 0xedb88320 : 0);
    }
    return ~crc;
}

SettingsFile Defaults() {
    SettingsFile file;
    for (const SettingInfo& setting : kSettings)
        file.values[setting.id] = setting.initial;
    file.fishEye.mode = FISHEYE_MODE_PANORAMA;
    // The pans go round in quarter turns: four views get 0, 90, 180 and 270, and a fifth starts at
    // 0 again. At the driver-assistance view `index` stops, and the pan stays 0 from there on.
    for (int index = 0; FishEyeView & view : file.fishEye.view)
        view = {.pan = index < kFishEyeAdasView ? index++ % 4 * 90 : 0, .tilt = 50, .zoom = 10};
    return file;
}

std::string Encode(const SettingsFile& file) {
    std::string text(reinterpret_cast<const char*>(&file), sizeof file);
    const uint32_t checksum = ChecksumOf(std::as_bytes(std::span(text)));
    std::memcpy(&text[offsetof(SettingsFile, checksum)], &checksum, sizeof checksum);
    return text;
}

std::optional<SettingsFile> ReadIntact(const std::string& path) {
    const std::string text = ReadFile(path, sizeof(SettingsFile)).value_or("");
    const Bytes bytes = std::as_bytes(std::span(text));
    auto file = RecordFrom<SettingsFile>(bytes);
    // The order matters: the record has to be complete before its fields are read and ChecksumOf
    // walks over its bytes.
    if (!file || file->format != kFormat || file->checksum != ChecksumOf(bytes))
        return std::nullopt;
    // An intact file can still hold values that this program's table does not allow. Those alone
    // go back to their defaults; the rest is kept.
    for (int id = 0; id < kSettingIds; ++id)
        if (const SettingInfo* setting = FindSetting(id); !setting || !setting->Allows(file->values[id]))
            file->values[id] = GetSettingDefaultValue(id);
    return file;
}

struct Store {
    SettingsFile settings = Defaults();
    bool loaded = false;
    bool changed = false;
    std::string folder = kUserDataDir;
    std::string label = "Config";
};

Guarded<Store> g_store;

// Readers of the values never wait for the flash.
std::mutex g_fileMutex;

// False when the file is another model's, and the defaults have taken its place.
bool Load() {
    const std::lock_guard guard(g_fileMutex);
    const Store store = g_store.Load();
    auto file = ReadIntact(store.folder + kFileName);

    // A save never leaves the file missing, so one that is missing was deleted to get the defaults.
    if (!file && ExistsFile(store.folder + kFileName)) {
        file = ReadIntact(store.folder + kBackupName);
        Print("[%s] The settings file is damaged. Using %s.\n", store.label.c_str(), file ? "its backup" : "defaults");
    }
    const bool foreign = file && file->model.str() != kModel;
    // Changes in memory that were not saved are overwritten here. `loaded` becomes true even when
    // the defaults came in, so it does not tell that a file was found.
    g_store.With([&](Store& current) {
        current.settings = file && !foreign ? *file : Defaults();
        current.loaded = true;
    });
    return !foreign;
}

}  // namespace

const SettingInfo* FindSetting(int id) {
    const SettingInfo* found = std::ranges::find(kSettings, id, [](const SettingInfo& row) -> int { return row.id; });
    return found == std::end(kSettings) ? nullptr : found;
}

int GetSettingValue(int id) {
    return id >= 0 && id < kSettingIds ? g_store.With([id](Store& store) { return store.settings.values[id]; }) : 0;
}

int GetSettingDefaultValue(int id) {
    const SettingInfo* setting = FindSetting(id);
    return setting ? setting->initial : 0;
}

// Finding the setting also proves that `id` fits as an index. The change mark is left alone: for
// CloseSetting to save the value, the caller must set the mark too.
bool SaveSettingValue(int id, int value) {
    const SettingInfo* setting = FindSetting(id);
    if (!setting || !setting->Allows(value))
        return false;
    g_store.With([&](Store& store) { store.settings.values[id] = value; });
    return true;
}

void MakeDefaultSetting() {
    g_store.With([](Store& store) { store.settings = Defaults(); });
}

FishEyeInfo GetFishEyeViewMode() {
    return g_store.With([](Store& store) { return store.settings.fishEye; });
}

void SetFishEyeViewMode(const FishEyeInfo& view) {
    g_store.With([&](Store& store) { store.settings.fishEye = view; });
}

void SetSettingUpdate() {
    g_store.With([](Store& store) { store.changed = true; });
}

void ClearSettingUpdate() {
    g_store.With([](Store& store) { store.changed = false; });
}

bool IsSettingUpdate() {
    return g_store.With([](Store& store) { return store.changed; });
}

int SettingBackupLoad() { return Load() ? 1 : 0; }

int SettingLoad() {
    if (Load())
        return 0;
    // Writes the defaults under this model's name, so that the next load accepts the file. Load
    // has released g_fileMutex by now; the mutex is not recursive, so saving while Load still held
    // it would deadlock.
    SettingSave(false);
    return kSettingErrorOtherModel;
}

bool IsSystemSettingLoad() {
    return g_store.With([](Store& store) { return store.loaded; });
}

bool SettingSave(bool toCard) {
    const std::lock_guard guard(g_fileMutex);
    Store store = g_store.Load();
    store.settings.model = kModel;
    const std::string text = Encode(store.settings);

    if (!ReplaceFile(store.folder + kFileName, text)) {
        Print("[%s] The settings could not be saved: %s\n", store.label.c_str(), ErrorText());
        return false;
    }
    // Written after the main file is in place, so a failure above leaves the old backup as it was.
    // If this write fails, the settings are saved all the same, and the result is not looked at.
    ReplaceFile(store.folder + kBackupName, text);
    if (toCard && ExistsFile(kCardConfigDir))
        write_file(std::string(kCardConfigDir) + kFileName, text);
    ClearSettingUpdate();
    return true;
}

std::array<std::string, 2> SettingFiles() {
    const std::string folder = g_store.Load().folder;
    return {folder + kFileName, folder + kBackupName};
}

void CloseSetting() {
    if (IsSettingUpdate())
        SettingSave();
}

void SettingSetDebeg(const std::string& label) {
    g_store.With([&](Store& store) { store.label = label; });
}

void SettingSetFolder(const std::string& folder) {
    g_store.With([&](Store& store) { store.folder = folder; });
}
