#include "tools/bench/lensaim/crop_window.h"

#include <algorithm>

#include "common/text.h"
#include "platform/board/node.h"
#include "platform/board/system.h"
#include "platform/os/log.h"
#include "platform/os/trace.h"

namespace bench {
namespace {

constexpr char kLeftNode[] = "/sys/devices/platform/vipp_crop/crop_left";
constexpr char kTopNode[] = "/sys/devices/platform/vipp_crop/crop_top";
constexpr int kUsualX = 336, kUsualY = 12;
constexpr int kLowestY = 4, kHighestY = 24;
constexpr int kUnreadable = -1;

constexpr struct Move {
    std::string_view command;
    int dx, dy;
} kMoves[] = {{"XOffsetUp", 2, 0}, {"XOffsetDown", -2, 0}, {"YOffsetUp", 0, 1}, {"YOffsetDown", 0, -1}};

int focusnet_read_int(const char* path) {
    const auto text = board::ReadNode(path);
    if (!text)
        ZRL_TRACE(kLensaimModule, kTraceProgress, "%s error. %s: %s", errno == ENOENT ? "open" : "read", path,
                  ErrorText());
    return ParseInt(text.value_or("")).value_or(kUnreadable);
}

void focusnet_write_int(const char* path, int value) {
    const std::string text = std::to_string(value);
    ZRL_TRACE(kLensaimModule, kTraceProgress, "write : %s : ", text.c_str());
    if (!board::WriteNode(path, text))
        ZRL_TRACE(kLensaimModule, kTraceProgress, "%s error. %s: %s", errno == ENOENT ? "open" : "write", path,
                  ErrorText());
}

void focusnet_store_crop(int x, int y) {
    board::SetBootVariable("crop_left", std::to_string(x));
    board::SetBootVariable("crop_top", std::to_string(y));
    Print("%s", board::ListBootVariables().c_str());
}

int StartingPlace(const char* axis, const char* node, int usual) {
    const int place = focusnet_read_int(node);
    ZRL_TRACE(kLensaimModule, kTraceProgress, "Default %s(%d)", axis, place);
    return place == kUnreadable ? usual : place;
}

}  // namespace

CropWindow::CropWindow()
    : m_x(StartingPlace("XPOS", kLeftNode, kUsualX)), m_y(StartingPlace("YPOS", kTopNode, kUsualY)) {
    ZRL_TRACE(kLensaimModule, kTraceProgress, "Adjust XPOS(%d) YPOS(%d)", m_x, m_y);
}

void CropWindow::Obey(const std::string& command) {
    const Move* move = std::ranges::find(kMoves, command, &Move::command);
    if (move == std::end(kMoves))
        return ZRL_TRACE(kLensaimModule, kTraceProgress, "invalid cmd (%s)", command.c_str());

    if (move->dx != 0) {
        m_x += move->dx;
        focusnet_write_int(kLeftNode, m_x);
    } else {
        m_y = std::clamp(m_y + move->dy, kLowestY, kHighestY);
        focusnet_write_int(kTopNode, m_y);
    }
    if (m_x != 0 || m_y != 0) {
        ZRL_TRACE(kLensaimModule, kTraceError, "Store xpos(%d) ypos(%d)", m_x, m_y);
        focusnet_store_crop(m_x, m_y);
    }
}

}  // namespace bench
