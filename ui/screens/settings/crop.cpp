/*
 * Moves the crop window by writing numbers as text to device nodes, and remembers an edge only
 * when its write succeeded. Read comes first: it selects the camera and fills both edges, from
 * which the moves are worked out. Keep then copies the known edges to boot variables with the same
 * names as the nodes.
 */
#include "ui/screens/settings/crop.h"

#include <algorithm>

#include "common/text.h"
#include "platform/board/node.h"
#include "platform/board/system.h"

namespace {

// Each names a node and a variable of the boot loader.
constexpr char kTop[] = "crop_top", kLeft[] = "crop_left";

constexpr int kFrontCamera = 1;
constexpr int kLeastTop = 4, kMostTop = 24;
constexpr int kLeftStep = 2;

std::string NodePath(const char* name) { return std::string("/sys/devices/platform/vipp_crop/") + name; }

bool Write(const char* name, int value) { return board::WriteNode(NodePath(name), std::to_string(value)); }

std::optional<int> ReadEdge(const char* name, const Logger& log) {
    const auto text = board::ReadNode(NodePath(name));
    // Text that does not parse becomes -1, which the check below turns away together with negative
    // numbers.
    const int value = ParseInt(text.value_or("")).value_or(-1);
    if (!text)
        log(kLogError, "Read Fisheye Center pos Data Fail!!\n");
    else if (text->empty())
        log(kLogError, "Data Read Not\n");
    else
        log(kLogInfo, "Data Read Data %zu ,  %d\n", text->size(), value);

    if (value >= 0)
        return value;
    log(kLogError, "Crop Data Read Error\n");
    return std::nullopt;
}

}  // namespace

void CameraCrop::Read(const Logger& log) {
    Write("crop_sel", kFrontCamera);
    m_top = ReadEdge(kTop, log).value_or(kUnknown);
    m_left = ReadEdge(kLeft, log).value_or(kUnknown);
}

// A move counts only when the camera has taken it.
void CameraCrop::MoveTop(int step) {
    // A step up from 24 stays at 24, and a step down from 4 stays at 4.
    const int top = step > 0 ? std::min(m_top + 1, kMostTop) : std::max(m_top - 1, kLeastTop);
    if (Write(kTop, top))
        m_top = top;
}

void CameraCrop::MoveLeft(int step) {
    // The left edge has a lower bound alone: from 1, a step of -1 gives -1, which becomes 0.
    const int left = std::max(m_left + step * kLeftStep, 0);
    if (Write(kLeft, left))
        m_left = left;
}

void CameraCrop::Keep() const {
    if (m_top != kUnknown)
        board::SetBootVariable(kTop, std::to_string(m_top));
    if (m_left != kUnknown)
        board::SetBootVariable(kLeft, std::to_string(m_left));
}
