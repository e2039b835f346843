// From the converter's readings to the vehicle's voltages.
#pragma once

#include <array>
#include <optional>

// At the board's input, behind its protection.
int SupplyMillivolts(int adc);

// At the vehicle's battery.
int CorrectInputDrop(int millivolts, bool rearCameraInUse);

// At the ignition input, read now.
int ReadIgnitionMillivolts();

// kVoltageType12 or kVoltageType24, from the vehicle's battery.
int VoltageTypeOf(int millivolts);

// At or below this there is no supply: the board is living on its supercapacitor.
inline constexpr int kDcOutMillivolts = 7000;

struct SupplySample {
    int adc = 0, millivolts = 0;
};

// The mean of the last readings, without those that jump.
class SupplyFilter {
public:
    // False when the sample was taken for noise.
    bool Add(SupplySample sample);
    void Restart();

    bool IsFull() const { return m_full; }
    int MeanAdc() const;

    // The millivolts of the last two samples, the older first.
    std::array<int, 2> Previous() const { return m_previous; }

private:
    std::array<int, 20> m_window{};
    size_t m_index = 0;
    bool m_full = false;
    std::array<int, 2> m_previous{-1, -1};
};

// Tells a supply that has gone from one that dips.
struct DcWindow {
    enum class Verdict { Present, GoneQuickly, Gone };

    // With `quick`, two low readings in a row are enough.
    Verdict Add(int millivolts, bool quick);
    int Mean() const;

    std::array<int, 5> readings{};
    size_t index = 0;
    bool full = false;
    std::optional<int> last;
};
