// The registers and their values are those of each chip's data sheet.
#include "controller/drv/accelerometer.h"

#include <array>

#include "common/text.h"
#include "platform/board/clock.h"
#include "platform/settings/preferences.h"

namespace {

constexpr char kBus[] = "/dev/i2c-1";
constexpr int kResetReads = 10, kInsistTries = 5;

// Where a sample's ten bits stand in two registers.
enum class Coding { HighBitsLowFirst, HighBitsHighFirst, LowBitsLowFirst };

// Which of the chip's axes lies along one of the camera's.
enum ChipAxis { kChipX, kChipY, kChipZ };
struct Mounting {
    ChipAxis axis;
    int sign = 1;
};

enum class WakeUp { None, Mc3416, Da280, Bma253 };

int Decode(uint8_t first, uint8_t second, Coding coding) {
    constexpr int kUnusedBits = 6;
    const int word = coding == Coding::HighBitsHighFirst ? first << 8 | second : second << 8 | first;
    return static_cast<int16_t>(coding == Coding::LowBitsLowFirst ? word << kUnusedBits : word) >> kUnusedBits;
}

// The chip's threshold is in the same counts as its samples, and a tenth of a g is taken as 12 of them.
int ThresholdOf(SettingId tenthsOfG) {
    const int tenths = GetSettingValue(tenthsOfG);
    return tenths / 10 * kCountsPerG + tenths % 10 * (kCountsPerG / 10);
}

}  // namespace

struct Accelerometer::Chip {
    const char* name;
    const char* sampleName = name;    // in the lines that trace a sample
    const char* detectedName = name;  // in the line that tells which chip answered
    int address;
    Setting identity;
    std::optional<Setting> softReset;
    bool resetOnWrongIdentity = false;
    Settings setUp;

    uint8_t sampleRegister;
    size_t sampleBytes = 6;
    Coding coding = Coding::HighBitsLowFirst;
    std::array<Mounting, 3> mounting = {{{kChipZ}, {kChipX}, {kChipY}}};
    bool takesOffsets = false;
    WakeUp wakeUp = WakeUp::None;
};

namespace {

// In the order in which they are tried.
// clang-format off
const Accelerometer::Chip kChips[] = {
    {.name = "MC3416P", .address = 0x4c, .identity = {0x18, 0xa0},
     .setUp = {{0x07, 0x00}, {0x20, 0x19}, {0x08, 0x05}, {0x40, 0x50}, {0x41, 0x00}, {0x42, 0x01}, {0x43, 0x10},
               {0x44, 0x00}, {0x45, 0x01}, {0x46, 0x88}, {0x47, 0x00}, {0x48, 0x10}, {0x49, 0x10}, {0x06, 0x00},
               {0x09, 0x04}, {0x07, 0x41}},
     .sampleRegister = 0x0d, .sampleBytes = 7, .mounting = {{{kChipZ}, {kChipX, -1}, {kChipY, -1}}},
     .takesOffsets = true, .wakeUp = WakeUp::Mc3416},

    {.name = "MXC6655XA", .detectedName = "XC6655XA", .address = 0x15, .identity = {0x0f, 0x05},
     .setUp = {{0x0d, 0x20}},
     .sampleRegister = 0x03, .sampleBytes = 7, .coding = Coding::HighBitsHighFirst},

    {.name = "DA280S", .sampleName = "DA280", .address = 0x27, .identity = {0x01, 0x13}, .softReset = {{0x00, 0x24}},
     .setUp = {{0x0f, 0x01}, {0x11, 0x3c}, {0x10, 0x0a}},
     .sampleRegister = 0x02, .mounting = {{{kChipZ}, {kChipY}, {kChipX}}},
     .takesOffsets = true, .wakeUp = WakeUp::Da280},

    {.name = "BMA253", .address = 0x18, .identity = {0x00, 0xfa}, .softReset = {{0x14, 0xb6}},
     .resetOnWrongIdentity = true,
     .setUp = {{0x0f, 0x05}, {0x10, 0x0a}, {0x11, 0x00}},
     .sampleRegister = 0x02, .wakeUp = WakeUp::Bma253},

    {.name = "DA280", .address = 0x26, .identity = {0x01, 0x13},
     .setUp = {{0x0f, 0x01}, {0x11, 0x1e}, {0x10, 0x0a}},
     .sampleRegister = 0x02, .mounting = {{{kChipZ}, {kChipY}, {kChipX}}},
     .takesOffsets = true, .wakeUp = WakeUp::Da280},

    {.name = "BMA250E", .address = 0x18, .identity = {0x00, 0xf9},
     .setUp = {{0x0f, 0x05}, {0x10, 0x0a}, {0x11, 0x00}},
     .sampleRegister = 0x02},

    {.name = "ADXL345", .address = 0x53, .identity = {0x00, 0xe5},
     .setUp = {{0x1e, 0x00}, {0x1f, 0x00}, {0x20, 0x00}, {0x2c, 0x0a}, {0x2d, 0x00}, {0x31, 0x01}, {0x2d, 0x08}},
     .sampleRegister = 0x32, .coding = Coding::LowBitsLowFirst},
};
// clang-format on

constexpr uint8_t kMc3416Status = 0x14, kMc3416ThresholdLow = 0x43, kMc3416ThresholdHigh = 0x44;
constexpr uint8_t kDa280Status = 0x09, kDa280Motion = 0x04, kDa280Threshold = 0x28;
constexpr uint8_t kBma253Status = 0x09, kBma253Motion = 0x02;

}  // namespace

std::unique_ptr<Accelerometer> Accelerometer::Probe(const Logger& log) {
    for (const Chip& chip : kChips) {
        auto candidate = std::make_unique<Accelerometer>(log, chip);
        if (candidate->SetUp()) {
            log(kLogInfo, "%s is detected(Auto).\n", chip.detectedName);
            return candidate;
        }
    }
    log(kLogError, "[Error] Gsensor device is unknown. What???\n");
    return nullptr;
}

Accelerometer::Accelerometer(const Logger& log, const Chip& chip)
    : m_log(log), m_chip(chip), m_i2c(kBus, chip.address) {}

bool Accelerometer::Identify() const {
    const auto identity = m_i2c.ReadRegister(m_chip.identity.address);
    if (!identity) {
        m_log(kLogError, "%s(%s bus) ID read fail - 0\n", m_chip.name, kBus);
        return false;
    }
    const bool matches = identity == m_chip.identity.value;
    m_log(matches ? kLogInfo : kLogError, "%s(%s bus) ID %s- %x\n", m_chip.name, kBus, matches ? "" : "fail ",
          *identity);
    return matches || m_chip.resetOnWrongIdentity;
}

bool Accelerometer::SoftReset() const {
    const auto [address, value] = *m_chip.softReset;
    const bool written = m_i2c.WriteRegister(address, value);
    m_log(written ? kLogInfo : kLogError, "%s. softreset%s. reg:%x, data:%x.\n", m_chip.name, written ? "" : " error",
          address, value);

    uint8_t identity = 0;
    for (int misses = 0; misses < kResetReads; ++misses) {
        identity = m_i2c.ReadRegister(m_chip.identity.address).value_or(0);
        if (identity == m_chip.identity.value) {
            m_log(kLogInfo, "%s softreset ok(%d)\n", m_chip.name, misses);
            return true;
        }
        board::Sleep(1ms);
    }
    m_log(kLogError, "%s softreset finally fail(%d). data:%x\n", m_chip.name, kResetReads, identity);
    return false;
}

bool Accelerometer::SetUp() const {
    if (!Identify() || (m_chip.softReset && !SoftReset()))
        return false;
    WriteAll(m_chip.setUp);
    if (m_chip.wakeUp != WakeUp::Mc3416)
        DisarmWakeUp();  // a motion interrupt may still be pending
    return true;
}

std::optional<GsensorCounts> Accelerometer::Read(GsensorCounts offsets) const {
    std::array<uint8_t, 7> raw{};
    if (!m_i2c.ReadRegister(m_chip.sampleRegister, std::span(raw).first(m_chip.sampleBytes)))
        return std::nullopt;

    GsensorCounts measured, result;
    for (size_t index = 0; index < std::size(kAxes); ++index) {
        const auto axis = kAxes[index];
        const Mounting mounting = m_chip.mounting[index];
        measured.*axis = Decode(raw[2 * mounting.axis], raw[2 * mounting.axis + 1], m_chip.coding);
        result.*axis = mounting.sign * (measured.*axis) + (m_chip.takesOffsets ? offsets.*axis : 0);
    }
    if (m_log.Prints(kLogTrace))
        LogSample(raw, measured, result);
    return result;
}

void Accelerometer::LogSample(std::span<const uint8_t> raw, GsensorCounts measured, GsensorCounts result) const {
    const char* name = m_chip.sampleName;
    const auto logAxes = [&](const char* step, int mask) {
        const int x = measured.x & mask, y = measured.y & mask, z = measured.z & mask;
        m_log(kLogTrace, "%s %s - x:%d(%04x), y:%d(%04x), z:%d(%04x)\n", name, step, x, x, y, y, z, z);
    };
    constexpr int kTenBits = 0x3ff;
    m_log(kLogTrace, "%s read raw - %02x %02x %02x %02x %02x %02x\n", name, raw[0], raw[1], raw[2], raw[3], raw[4],
          raw[5]);
    logAxes("read1", kTenBits);
    logAxes("read2", ~0);

    const bool hasExtraByte = m_chip.sampleBytes == raw.size();
    m_log(kLogTrace, "%s%s return - x:%d, y:%d, z:%d%s\n", name, hasExtraByte ? "" : "_Read", result.x, result.y,
          result.z, hasExtraByte ? Format(" tmp(%d)", raw.back()).c_str() : "");
}

void Accelerometer::WriteAll(const Settings& settings) const {
    for (const auto [address, value] : settings)
        if (!m_i2c.WriteRegister(address, value))
            m_log(kLogError, "%s. write error. reg:%x, data:%d.\n", m_chip.name, address, value);
}

bool Accelerometer::WriteInTurn(const Settings& settings) const {
    return std::ranges::all_of(settings,
                               [&](Setting setting) { return m_i2c.WriteRegister(setting.address, setting.value); });
}

void Accelerometer::WriteInsisting(const Settings& settings) const {
    for (const auto [address, value] : settings)
        for (int tries = 0; tries < kInsistTries && !m_i2c.WriteRegister(address, value);)
            ++tries;
}

void Accelerometer::ArmWakeUp() const {
    switch (m_chip.wakeUp) {
    case WakeUp::Mc3416: return ArmMc3416();
    case WakeUp::Da280: return ArmDa280();
    case WakeUp::Bma253: return ArmBma253();
    case WakeUp::None: return;
    }
}

bool Accelerometer::DisarmWakeUp() const {
    switch (m_chip.wakeUp) {
    case WakeUp::Mc3416: return DisarmMc3416();
    case WakeUp::Da280: return DisarmDa280();
    case WakeUp::Bma253: return DisarmBma253();
    default: return false;
    }
}

void Accelerometer::ArmMc3416() const {
    if (!WriteInTurn({{0x07, 0x03}, {0x06, 0x0e}}))
        return;
    const int x = ThresholdOf(SETTING_ID_EVT_PARK_X), y = ThresholdOf(SETTING_ID_EVT_PARK_Y);
    const int z = ThresholdOf(SETTING_ID_EVT_PARK_Z), mean = (x + y + z) / 3;
    const Settings threshold = {{kMc3416ThresholdLow, static_cast<uint8_t>(mean)},
                                {kMc3416ThresholdHigh, static_cast<uint8_t>(mean >> 8)}};
    m_log(kLogVerbose,
          "Enter Sleep setting value : x - %d(0x%X), y - %d(0x%X), z - %d(0x%X), truggerValue - %d(0x%X)\n", x, x, y, y,
          z, z, mean, mean);
    for (const auto [address, value] : threshold)
        m_log(kLogVerbose, "Enter Sleep setting value : (0x%X) - %d(0x%X)\n", address, value, value);

    WriteAll({{0x40, 0x0a}, {0x41, 0x00}, {0x42, 0x01}});
    WriteAll(threshold);
    WriteAll({{0x45, 0x01}, {0x46, 0x0a}, {0x47, 0x00}, {0x48, 0x10}, {0x49, 0x10}, {0x07, 0x41}});
}

bool Accelerometer::DisarmMc3416() const {
    if (!Identify())
        return false;
    const uint8_t status = m_i2c.ReadRegister(kMc3416Status).value_or(0);
    WriteAll({{0x07, 0x80}, {kMc3416Status, 0x00}});
    WriteAll(m_chip.setUp);
    return status != 0;
}

void Accelerometer::ArmDa280() const {
    // The register ends just under 2 g; cut to a byte, a duller level would become the keenest.
    const auto level = static_cast<uint8_t>(std::min(GetGSesorSensitivityValue(RECORD_MODE_PARK).x, UINT8_MAX));
    m_log(kLogVerbose, "Enter Sleep setting value : %d\n", level);
    WriteInTurn({{0x20, 0x02}, {0x21, 0x00}, {0x16, 0x07}, {kDa280Threshold, level}, {0x19, 0x04}});
}

bool Accelerometer::DisarmDa280() const {
    const auto status = m_i2c.ReadRegister(kDa280Status);
    m_log(kLogInfo, "DA280 Wakeup 0x09:%x\n", status.value_or(0));
    return WriteInTurn({{0x20, 0x80}, {0x20, 0x02}, {0x19, 0x00}}) && status == kDa280Motion;
}

void Accelerometer::ArmBma253() const {
    WriteInsisting({{0x16, 0x00}, {0x17, 0x00}, {0x18, 0x00}, {0x21, 0x80}, {0x20, 0x02}, {0x25, 0x01}});
    WriteInsisting({{0x26, 0x90}, {0x1e, 0x02}, {0x19, 0x02}, {0x1a, 0x00}, {0x1b, 0x00}, {0x21, 0x00}});
    board::Sleep(10ms);
    WriteInsisting({{0x16, 0x00}, {0x17, 0x07}, {0x18, 0x00}});
}

bool Accelerometer::DisarmBma253() const {
    std::optional<uint8_t> status;
    for (int tries = 0; tries < kInsistTries && !status; ++tries)
        status = m_i2c.ReadRegister(kBma253Status);
    m_log(kLogInfo, "BMA253 Wakeup 0x09:%x\n", status.value_or(0));
    WriteInsisting({{0x21, 0x80}, {0x16, 0x00}, {0x17, 0x00}, {0x18, 0x00}, {0x20, 0x02}});
    return status == kBma253Motion;
}
