/*
 * Looks up the windows for a picture type in one table and derives from them the order of setup
 * and the layout to zoom in. The index in a DisplayLayout is the channel, and a higher layer lies
 * on top. LayoutFor and ZoomLayoutFor share RowFor, so a new type needs just a row.
 */
#include "player/layout.h"

#include <numeric>

namespace {

constexpr KvxDisplayDev Full(int layer) { return {{0, 0, kPanelWidth, kPanelHeight}, layer, true}; }
constexpr KvxDisplayDev Small(int layer) { return {{224, 0, 96, 72}, layer, true}; }

constexpr DisplayLayout kFrontAlone = {Full(2)};
constexpr DisplayLayout kSmallRear = {Full(1), Small(2)};
constexpr DisplayLayout kSmallFront = {Small(2), Full(1)};
constexpr DisplayLayout kRearOverSmallFront = {Small(1), Full(2)};

struct Row {
    PipType type;
    DisplayLayout layout;
    PipType zoomLayout = PIP_TYPE_FRONT;
    int channelsToZoom = 0;  // with fewer, the front picture is zoomed
};

// Any other type has the rear picture in a small window.
constexpr Row kRows[] = {
    {PIP_TYPE_REAR_FRONT, kSmallFront, PIP_TYPE_REAR, 2},
    {PIP_TYPE_FRONT, kFrontAlone},
    {PIP_TYPE_REAR, {Full(1), Full(2)}, PIP_TYPE_REAR, 2},
    {PIP_TYPE_REAR_OTHERS, kSmallFront, PIP_TYPE_REAR, 3},
    {PIP_TYPE_REAR2_OTHERS, kSmallFront, PIP_TYPE_REAR2, 3},
    {PIP_TYPE_REAR2, {Full(1), Full(2), Full(3)}, PIP_TYPE_REAR2, 3},
    {PIP_TYPE_TWO_REAR, kRearOverSmallFront, PIP_TYPE_REAR, 3},
    {PIP_TYPE_REAR3, {Full(1), Full(3), Full(2), Full(4)}, PIP_TYPE_REAR3, 4},
    {PIP_TYPE_REAR4, kRearOverSmallFront, PIP_TYPE_REAR4, 5},
    {PIP_TYPE_FOUR_REAR, kRearOverSmallFront, PIP_TYPE_REAR, 5},
};

Row RowFor(int pipType) {
    const Row* row = std::ranges::find(kRows, pipType, &Row::type);
    return row != std::end(kRows) ? *row : Row{PIP_TYPE_FRONT_REAR, kSmallRear};
}

}  // namespace

DisplayLayout LayoutFor(int channels, int pipType) { return channels == 1 ? kFrontAlone : RowFor(pipType).layout; }

std::vector<int> SetupOrder(const DisplayLayout& layout, int channels) {
    // At least one channel remains, since ranges::max must not get an empty range, and no more
    // than the layout has entries.
    std::vector<int> order(std::clamp(channels, 1, KVXPLAYER_MAX_TRACK));
    std::iota(order.begin(), order.end(), 0);
    const int top = std::ranges::max(order, {}, [&](int channel) { return layout[channel].layer; });
    const int largest = std::ranges::max(order, {}, [&](int channel) { return layout[channel].window.width; });
    // The later partition wins, so the top window ends up before the largest, and the others keep
    // their order. For PIP_TYPE_REAR3 with 4 channels all widths are equal, so channel 0 counts as
    // largest; channel 3 is on top, and the order is 3, 0, 1, 2.
    std::ranges::stable_partition(order, [&](int channel) { return channel == largest; });
    std::ranges::stable_partition(order, [&](int channel) { return channel == top; });
    return order;
}

int ZoomLayoutFor(int channels, int pipType) {
    const Row row = RowFor(pipType);
    // PIP_TYPE_REAR2 needs 3 channels, for example; with 2 the front picture is zoomed instead.
    return channels >= row.channelsToZoom ? row.zoomLayout : PIP_TYPE_FRONT;
}
