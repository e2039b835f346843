/*
 * Plays an accelerometer chip as a set of registers on an I2C bus. The bus hands an exchange to
 * Transfer, which stores bytes through Write and reads registers back, with Measure filling in a
 * fresh sample when the exchange reaches the sample registers. Scenario commands swap the chip,
 * tilt the camera or jolt it, and a jolt may raise the chip's motion interrupt. What differs
 * between chips stands in kChips; m_chip points to the row in use, or is null when none is fitted.
 */
#include "sim/hardware/models/accelerometer.h"

#include <cmath>

#include "sim/hardware/power.h"

namespace sim {
namespace {

constexpr char kBus[] = "/dev/i2c-1";
constexpr int kCountsPerG = 128, kMaxCounts = 511;

// A jolt lasts for its time and until it has been sampled, so that a busy host cannot make the driver miss it.
constexpr Duration kJoltTime = 40ms, kJoltTimeUnsampled = 500ms;
constexpr int kJoltSamples = 2;

enum Axis { kX, kY, kZ };

// Which of the camera's axes one of the chip's lies along.
struct Mounting {
    Axis along;
    int sign = 1;
};

// Where ten bits stand in two registers.
enum class Coding { HighBitsLowFirst, HighBitsHighFirst, LowBitsLowFirst };

struct Bits {
    int address;
    uint8_t mask, value;

    // Throws if the register is not in the map, so the addresses in a row's measuring and
    // motion->enabled must be among its writable registers.
    bool AreIn(const Accelerometer::Registers& registers) const { return (registers.at(address) & mask) == value; }
};

struct MotionInterrupt {
    Bits enabled;
    int thresholdLow, thresholdHigh;  // registers, in counts; 0 for none
    int statusRegister;
    uint8_t status;
    int clearRegister;  // any write to it clears the status
};

constexpr MotionInterrupt kMc3416Motion{{0x06, 0x04, 0x04}, 0x43, 0x44, 0x14, 0x04, 0x14};
constexpr MotionInterrupt kDa280Motion{{0x19, 0x04, 0x04}, 0x28, 0, 0x09, 0x04, 0x20};
constexpr MotionInterrupt kBmaMotion{{0x17, 0x07, 0x07}, 0x26, 0, 0x09, 0x02, 0x21};

}  // namespace

struct Accelerometer::Chip {
    std::string name;
    int address;
    std::pair<int, uint8_t> identity;
    std::vector<int> writable;
    int sampleRegister;
    Coding coding;
    std::array<Mounting, 3> mounting;
    Bits measuring;  // until it is set up so, the samples are zero
    std::optional<std::pair<int, uint8_t>> softReset;
    std::optional<MotionInterrupt> motion;
};

namespace {

using Chip = Accelerometer::Chip;

constexpr std::array<Mounting, 3> kUsualMounting = {{{kY}, {kZ}, {kX}}};

Chip Da280(const char* name, int address) {
    return {name,
            address,
            {0x01, 0x13},
            {0x00, 0x0f, 0x10, 0x11, 0x16, 0x19, 0x20, 0x21, 0x28},
            0x02,
            Coding::HighBitsLowFirst,
            {{{kZ}, {kY}, {kX}}},
            {0x0f, 0x03, 0x01},
            {{0x00, 0x24}},
            kDa280Motion};
}

Chip Bma(const char* name, uint8_t identity) {
    return {name,
            0x18,
            {0x00, identity},
            {0x0f, 0x10, 0x11, 0x14, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x1b, 0x1e, 0x20, 0x21, 0x25, 0x26},
            0x02,
            Coding::HighBitsLowFirst,
            kUsualMounting,
            {0x0f, 0x0f, 0x05},
            {{0x14, 0xb6}},
            kBmaMotion};
}

const Chip kChips[] = {
    {"mc3416p",
     0x4c,
     {0x18, 0xa0},
     {0x06, 0x07, 0x08, 0x09, 0x14, 0x20, 0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49},
     0x0d,
     Coding::HighBitsLowFirst,
     {{{kY, -1}, {kZ, -1}, {kX}}},
     {0x07, 0x03, 0x01},
     {},
     kMc3416Motion},
    {"mxc6655xa", 0x15, {0x0f, 0x05}, {0x0d}, 0x03, Coding::HighBitsHighFirst, kUsualMounting, {0x0d, 0x61, 0x20}},
    Da280("da280s", 0x27),
    Da280("da280", 0x26),
    Bma("bma253", 0xfa),
    Bma("bma250e", 0xf9),
    {"adxl345",
     0x53,
     {0x00, 0xe5},
     {0x1e, 0x1f, 0x20, 0x2c, 0x2d, 0x31},
     0x32,
     Coding::LowBitsLowFirst,
     kUsualMounting,
     {0x2d, 0x08, 0x08}},
};

// The six of the sample, and the temperature or status after them.
constexpr int kSampleRegisters = 7;

// Ten bits at the high end are the counts times 64: 1 g is 128 counts, 128 * 64 = 0x2000, so low
// is 0x00 and high 0x20. At the low end the same 128 gives 0x80 and 0x00. Negative counts travel
// as two's complement.
std::array<uint8_t, 2> Encode(int counts, Coding coding) {
    const auto word = static_cast<uint16_t>(coding == Coding::LowBitsLowFirst ? counts : counts * 64);
    const uint8_t low = word & 0xff, high = word >> 8;
    return coding == Coding::HighBitsHighFirst ? std::array{high, low} : std::array{low, high};
}

Accelerometer::Vector VectorOf(const Arguments& a) { return {a.Number(0), a.Number(1), a.Number(2)}; }

}  // namespace

Accelerometer::Accelerometer(const Board& board) : m_board(board) {
    Fit(kChips[0].name);

    std::string names;
    for (const Chip& chip : kChips)
        names += chip.name + "|";
    board.commands.Add("gsensor " + names + "none", [this](const Arguments& a) { Fit(a[0]); });
    board.commands.Add("impact <n> <n> <n>", [this](const Arguments& a) { Jolt(VectorOf(a)); });
    board.commands.Add("tilt <n> <n> <n>", [this](const Arguments& a) { m_tilt = VectorOf(a); });
}

void Accelerometer::Fit(const std::string& name) {
    // Must come before m_chip changes, since the old chip's address is needed to take it off the
    // bus.
    if (m_chip)
        m_board.bus.RemoveChip(kBus, m_chip->address);
    const Chip* chip = std::ranges::find(kChips, name, &Chip::name);
    m_chip = chip == std::end(kChips) ? nullptr : chip;
    if (m_chip)
        m_board.bus.AddChip(kBus, m_chip->address, std::bind_front(&Accelerometer::Transfer, this));
    Reset();
}

void Accelerometer::Reset() {
    // The keys of the map are the registers that can be read; Transfer fails on any other.
    m_registers.clear();
    if (!m_chip)
        return;
    for (const int address : m_chip->writable)
        m_registers[address] = 0;
    for (int index = 0; index < kSampleRegisters; ++index)
        m_registers[m_chip->sampleRegister + index] = 0;
    if (m_chip->motion)
        m_registers[m_chip->motion->statusRegister] = 0;
    m_registers[m_chip->identity.first] = m_chip->identity.second;
}

bool Accelerometer::Transfer(std::span<const uint8_t> write, std::span<uint8_t> read) {
    // No register address is kept from one exchange to the next, so each must begin with one.
    if (write.empty())
        return false;
    int address = write[0];
    for (const uint8_t value : write.subspan(1))
        if (!Write(address++, value))
            return false;
    // Only an exchange that reaches exactly the first sample register measures; a read that starts
    // further in returns bytes of the last sample.
    if (address == m_chip->sampleRegister)
        Measure();
    for (uint8_t& value : read) {
        if (!m_registers.contains(address))
            return false;
        value = m_registers[address++];
    }
    return true;
}

bool Accelerometer::Write(int address, uint8_t value) {
    if (std::ranges::count(m_chip->writable, address) == 0)
        return false;
    m_registers[address] = value;
    // Clearing follows the store because on the mc3416p both registers are 0x14: the other way
    // round, the written value would stay behind as the status.
    if (m_chip->motion && address == m_chip->motion->clearRegister)
        m_registers[m_chip->motion->statusRegister] = 0;
    if (m_chip->softReset == std::pair(address, value))
        Reset();
    return true;
}

void Accelerometer::Measure() {
    if (!m_chip->measuring.AreIn(m_registers))
        return;
    // The count is of samples taken before this one. Sampled at 10 and 30 ms, a jolt is gone at 50
    // ms; if the first sample comes only at 300 ms, it and one at 310 ms still show the jolt, and
    // the next does not.
    if (m_board.timeline.Now() - m_joltBegan >= (m_joltSamples >= kJoltSamples ? kJoltTime : kJoltTimeUnsampled))
        m_jolt = {};
    m_joltSamples = std::min(m_joltSamples + 1, kJoltSamples);

    for (int address = m_chip->sampleRegister; const auto [along, sign] : m_chip->mounting) {
        // Gravity is 1 g on z, and m_tilt is added to it: a tilt of 1 0 -1 moves it to x. At rest
        // the mc3416p's second axis, which is z turned round, gives -128 counts, bytes 0x00 and
        // 0xe0.
        const double g = (along == kZ) + m_tilt[along] + m_jolt[along];
        const double counts = std::clamp<double>(std::round(sign * g * kCountsPerG), -kMaxCounts, kMaxCounts);
        for (const uint8_t byte : Encode(static_cast<int>(counts), m_chip->coding))
            m_registers[address++] = byte;
    }
}

void Accelerometer::Jolt(Vector jolt) {
    m_jolt = jolt;
    m_joltBegan = m_board.timeline.Now();
    m_joltSamples = 0;

    if (!m_chip || !m_chip->motion || !m_chip->motion->enabled.AreIn(m_registers))
        return;
    const MotionInterrupt& motion = *m_chip->motion;
    const int threshold =
        m_registers[motion.thresholdLow] | (motion.thresholdHigh ? m_registers[motion.thresholdHigh] << 8 : 0);
    // Gravity and tilt play no part here, and the jolt must exceed the threshold: with 128 set, 1
    // g is not enough.
    if (std::ranges::none_of(jolt, [&](double g) { return std::abs(g) * kCountsPerG > threshold; }))
        return;
    if (m_board.power.IsSuspended())
        m_jolt = {};  // it is over long before the processor is up
    m_registers[motion.statusRegister] = motion.status;
    m_board.power.Interrupt("gsensor");
}

}  // namespace sim
