/*
 * Turns converter counts into millivolts, and tells whether a supply is steady, of 12 or 24 volts,
 * or gone. Curves made of straight pieces give the voltages. SupplyFilter keeps the counts of
 * samples that agree with the two before them, and DcWindow averages five voltages to tell a
 * lasting loss from a dip.
 */
#include "controller/drv/supply.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "common/text.h"
#include "platform/board/node.h"
#include "platform/settings/preferences.h"

namespace {

constexpr char kIgnitionAdcNode[] = "/sys/devices/platform/gpadc_iio/gp0data";
constexpr int kLowest24VoltSystem = 18000;

// A straight piece of a divider's curve.
struct Segment {
    int fromAdc, fromMillivolts;
    float countsPer100Millivolts;

    int Millivolts(int adc) const {
        // For 1080 counts on kSupplyLow: (1080 - 630) * 100 / 15 + 6000 = 9000, where
        // kSupplyMiddle begins. Counts below fromAdc follow the same line downwards.
        return static_cast<int>(static_cast<float>(adc - fromAdc) * 100 / countsPer100Millivolts +
                                static_cast<float>(fromMillivolts));
    }
};
constexpr Segment kSupplyLow{630, 6000, 15}, kSupplyMiddle{1080, 9000, 14}, kSupplyHigh{1915, 15000, 13.5};
constexpr Segment kIgnition{630, 4800, 15};

constexpr int kInputDrop = 700, kInputDropWithoutRear = 800;
constexpr int kIgnitionFloorAdc = 100;
constexpr int kNoiseMillivolts = 500;

}  // namespace

int SupplyMillivolts(int adc) {
    return (adc > kSupplyHigh.fromAdc     ? kSupplyHigh
            : adc > kSupplyMiddle.fromAdc ? kSupplyMiddle
                                          : kSupplyLow)
        .Millivolts(adc);
}

int CorrectInputDrop(int millivolts, bool rearCameraInUse) {
    const bool smallDrop = rearCameraInUse || millivolts < kInputDropWithoutRear;
    return std::max(millivolts - (smallDrop ? kInputDrop : kInputDropWithoutRear), 0);
}

int ReadIgnitionMillivolts() {
    constexpr int kReads = 3;
    int sum = 0;
    for (int read = 0; read < kReads; ++read)
        sum += ParseInt(board::ReadNode(kIgnitionAdcNode).value_or("")).value_or(-1);
    // A failed read adds -1, so three of them end below the floor and give 0.
    const int mean = sum / kReads;
    return mean < kIgnitionFloorAdc ? 0 : kIgnition.Millivolts(mean);
}

int VoltageTypeOf(int millivolts) { return millivolts >= kLowest24VoltSystem ? kVoltageType24 : kVoltageType12; }

bool SupplyFilter::Add(SupplySample sample) {
    if (m_index == m_window.size()) {
        m_index = 0;
        m_full = true;
    }
    const auto [older, newer] = m_previous;
    const bool allZero = older == 0 && newer == 0 && sample.millivolts == 0;
    const bool steady = sample.millivolts > 0 && std::abs(sample.millivolts - (older + newer) / 2) <= kNoiseMillivolts;
    if (allZero || steady)
        m_window[m_index++] = sample.adc;
    // Kept for rejected samples too, so that a real new level gets through: after 12000 and 12000,
    // a step to 14000 is refused twice and taken the third time.
    m_previous = {newer, sample.millivolts};
    return allZero || steady;
}

void SupplyFilter::Restart() {
    // The old counts stay in the window, and MeanAdc() divides by all 20, so the mean is of use
    // only once IsFull() is true again.
    m_index = 0;
    m_full = false;
}

int SupplyFilter::MeanAdc() const {
    return std::reduce(m_window.begin(), m_window.end()) / static_cast<int>(m_window.size());
}

DcWindow::Verdict DcWindow::Add(int millivolts, bool quick) {
    if (index == readings.size()) {
        index = 0;
        full = true;
    }
    readings[index++] = millivolts;
    const std::optional<int> before = std::exchange(last, millivolts);
    // The sixth call sets full, so the first five answer Present whatever they bring.
    if (!full)
        return Verdict::Present;
    if (quick && before && std::max(*before, millivolts) <= kDcOutMillivolts)
        return Verdict::GoneQuickly;
    // One reading of 6000 among four of 12000 gives 10800, which is a mere dip.
    return Mean() > kDcOutMillivolts ? Verdict::Present : Verdict::Gone;
}

int DcWindow::Mean() const { return std::reduce(readings.begin(), readings.end()) / static_cast<int>(readings.size()); }
