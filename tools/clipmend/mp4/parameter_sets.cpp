/*
 * Turns parameter sets in a stream with start codes into the contents of the avcC and hvcC boxes.
 * UnitsOfType splits the stream into views of its units, which stay valid only as long as the
 * stream, and WriteUnits stores them unchanged behind 16-bit lengths. The fields that a record
 * repeats are read from the first SPS by BitReader; many have no fixed place, so reads and skips
 * must follow the order of the SPS.
 */
#include "tools/clipmend/mp4/parameter_sets.h"

namespace {

using Units = std::vector<Bytes>;

enum AvcUnitType { kAvcSps = 7, kAvcPps = 8 };
enum HevcUnitType { kHevcVps = 32, kHevcSps = 33, kHevcPps = 34 };

constexpr uint32_t kConfigurationVersion = 1;
// The records store the size of a length less one. Four bytes is what ScanFrames expects at the
// start of a video sample.
constexpr uint32_t kFourByteLengths = 3;

// The records fill the unused high bits of a field with ones.
constexpr uint32_t Padded(uint32_t value, int bits) { return ~0u << bits | value; }

// Both functions need a unit that isn't empty. In AVC the type is the low five bits, so 0x67 is 7;
// in HEVC it is the six bits above the lowest, so 0x42 is 33.
int AvcType(Bytes unit) { return static_cast<int>(unit[0]) & 0x1f; }
int HevcType(Bytes unit) { return static_cast<int>(unit[0]) >> 1 & 0x3f; }

Units UnitsOfType(Bytes stream, int (*typeOf)(Bytes), int type) {
    constexpr std::byte kStartCode[] = {std::byte{0}, std::byte{0}, std::byte{1}};
    Units units;
    for (auto start = std::ranges::search(stream, kStartCode); !start.empty();) {
        const auto next = std::ranges::search(Bytes(start.end(), stream.end()), kStartCode);
        Bytes unit(start.end(), next.begin());
        // When the next start code has the four-byte form 00 00 00 01, its first zero ends up in
        // this unit. Zero padding goes the same way, as a unit doesn't end in a zero byte.
        while (!unit.empty() && unit.back() == std::byte{0})
            unit = unit.first(unit.size() - 1);
        if (!unit.empty() && typeOf(unit) == type)
            units.push_back(unit);
        start = next;
    }
    return units;
}

// Reads a unit without its emulation-prevention bytes, which the records themselves keep. Zeros follow its end.
class BitReader {
public:
    explicit BitReader(Bytes unit) {
        int zeros = 0;
        for (const std::byte byte : unit) {
            // The 3 behind two zeros is dropped: 00 00 03 01 is read as 00 00 01.
            if (zeros < 2 || byte != std::byte{3})
                m_bytes.push_back(static_cast<uint8_t>(byte));
            zeros = byte == std::byte{0} ? zeros + 1 : 0;
        }
    }

    void Skip(int bits) { m_position += bits; }

    uint32_t Bits(int count) {
        uint32_t value = 0;
        for (; count > 0; --count, ++m_position) {
            const uint8_t byte = m_position / 8 < m_bytes.size() ? m_bytes[m_position / 8] : 0;
            value = value << 1 | (byte >> (7 - m_position % 8) & 1);
        }
        return value;
    }

    uint32_t ExpGolomb() {
        int zeros = 0;
        // After n zeros and a one come n more bits: 00101 is 3 + 1 = 4. The limit ends the loop
        // when the data has run out and Bits gives nothing but zeros.
        while (zeros < 31 && !Bits(1))
            ++zeros;
        return (1u << zeros) - 1 + Bits(zeros);
    }

private:
    std::vector<uint8_t> m_bytes;
    size_t m_position = 0;
};

void WriteUnits(BoxWriter& out, const Units& units) {
    for (const Bytes unit : units)
        out.U16(unit.size()).Raw(unit);
}

// What the high profiles add. `sps` stands behind the level.
void WriteAvcExtension(BoxWriter& out, BitReader& sps) {
    constexpr uint32_t kChroma444 = 3;
    sps.ExpGolomb();  // the set's id
    const uint32_t chromaFormat = sps.ExpGolomb();
    if (chromaFormat == kChroma444)
        sps.Skip(1);
    const uint32_t extraLumaBits = sps.ExpGolomb();
    const uint32_t extraChromaBits = sps.ExpGolomb();
    // 4:2:0 with eight bits gives 0xfd, 0xf8, 0xf8. The last 0 is the number of SPS extensions.
    out.U8(Padded(chromaFormat, 2)).U8(Padded(extraLumaBits, 3)).U8(Padded(extraChromaBits, 3)).U8(0);
}

void SkipSubLayers(BitReader& sps, int count) {
    constexpr int kFlagPairs = 8, kProfileBits = 88, kLevelBits = 8;
    if (count == 0)
        return;
    // The flags of all layers stand before the data of the first, so the sizes are summed up and
    // skipped together. Two layers with both flags set take 12 bits of filling and 2 * 96 of data,
    // 204 in all.
    int bits = 2 * (kFlagPairs - count);
    for (int layer = 0; layer < count; ++layer) {
        bits += sps.Bits(1) ? kProfileBits : 0;
        bits += sps.Bits(1) ? kLevelBits : 0;
    }
    sps.Skip(bits);
}

}  // namespace

void WriteAvcConfiguration(BoxWriter& out, Bytes parameterSets, uint8_t profileHint) {
    constexpr uint32_t kHighProfile = 100;
    const Units sequences = UnitsOfType(parameterSets, AvcType, kAvcSps);
    const Units pictures = UnitsOfType(parameterSets, AvcType, kAvcPps);

    // Without an SPS the reader gives zeros, so the profile is 0 and the hint takes its place.
    BitReader sps(sequences.empty() ? Bytes() : sequences[0]);
    sps.Skip(8);  // the unit's header
    const uint32_t profile = sps.Bits(8);
    const uint32_t constraintsAndLevel = sps.Bits(16);

    out.U8(kConfigurationVersion).U8(profile ? profile : profileHint).U16(constraintsAndLevel);
    out.U8(Padded(kFourByteLengths, 2));
    WriteUnits(out.U8(Padded(sequences.size(), 5)), sequences);
    WriteUnits(out.U8(pictures.size()), pictures);
    if (profile >= kHighProfile)
        WriteAvcExtension(out, sps);
}

void WriteHevcConfiguration(BoxWriter& out, Bytes parameterSets) {
    constexpr int kProfileTierLevelBytes = 12;
    const Units sequences = UnitsOfType(parameterSets, HevcType, kHevcSps);

    BitReader sps(sequences.empty() ? Bytes() : sequences[0]);
    sps.Skip(16 + 4);  // the unit's header, the VPS id
    const uint32_t subLayers = sps.Bits(3);
    const uint32_t nested = sps.Bits(1);

    out.U8(kConfigurationVersion);
    for (int i = 0; i < kProfileTierLevelBytes; ++i)
        out.U8(sps.Bits(8));
    SkipSubLayers(sps, subLayers);
    sps.ExpGolomb();  // the set's id
    const uint32_t chromaFormat = sps.ExpGolomb();

    out.U16(Padded(0, 12)).U8(Padded(0, 2));  // no spatial segmentation, no parallelism
    out.U8(Padded(chromaFormat, 2));
    out.U8(Padded(0, 3)).U8(Padded(0, 3));  // eight bits of luma and of chroma
    out.U16(0);                             // no frame rate
    // `subLayers` is one less than the number of layers. A single nested layer gives 1 << 3 | 1 <<
    // 2 | 3 = 0x0f.
    out.U8((subLayers + 1) << 3 | nested << 2 | kFourByteLengths);

    // The number of arrays stands before them, so they are gathered apart first. A type without
    // units gets no array.
    BoxWriter arrays;
    int count = 0;
    for (const int type : {kHevcVps, kHevcSps, kHevcPps}) {
        if (const Units units = UnitsOfType(parameterSets, HevcType, type); !units.empty()) {
            WriteUnits(arrays.U8(type).U16(units.size()), units);
            ++count;
        }
    }
    out.U8(count).Raw(arrays.bytes());
}
