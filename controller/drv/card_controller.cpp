/*
 * Asks the kernel's nodes about the card and boils the answers down to yes or no. A node that
 * cannot be read counts as empty text, which means no card, no protection, or no answer yet.
 * Nothing is kept from one call to the next. The write check is the one function that waits, and
 * its stop event cuts the wait short.
 */
#include "controller/drv/card_controller.h"

#include "common/product.h"
#include "common/text.h"
#include "platform/board/node.h"
#include "platform/os/process.h"

namespace {

constexpr char kInsertNode[] = "/sys/devices/platform/soc/sdc0/sunxi_insert";
constexpr char kResponseNode[] = "/sys/devices/platform/soc/sdc0/sunxi_identify_sd_status";
constexpr char kBusyTimeoutNode[] = "/sys/devices/platform/soc/sdc0/sunxi_set_max_busy_timeout";

enum WriteResponse { kNothingWritten = 1, kResponseGood = 128, kResponseError = 130 };
constexpr int kResponsePolls = 80;

// In the card's CSD register, in hexadecimal: the permanent and the temporary protection.
constexpr size_t kProtectDigitFromEnd = 4;
constexpr int kProtectBits = 0x3;

std::string FirstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

// Tries ext_csd, then csd; the first node with a non-empty first line wins.
std::string ReadCardRegister(const Logger& log, int slot) {
    for (const std::string& node :
         {Format("/sys/kernel/debug/mmc%d/mmc*/ext_csd", slot), Format("/sys/block/mmcblk%d/device/csd", slot)}) {
        const std::string line = FirstLine(board::ReadNode(node).value_or(""));
        if (!line.empty()) {
            log(kLogInfo, "SD%d Write Protect Data(%zu):%s\n", slot, line.size(), line.c_str());
            return line;
        }
        log(kLogInfo, "SD%d Write Protect Data Empty\n", slot);
    }
    return "";
}

}  // namespace

bool ProbeInsert() {
    const bool inserted = board::ReadNode(kInsertNode).value_or("").find("inserted") != std::string::npos;
    Print(inserted ? "sdcard insert\n" : "sdcard detection failed, re insert!!\n");
    return inserted;
}

bool IsWriteProtected(const Logger& log, int slot) {
    const std::string csd = ReadCardRegister(log, slot);
    int digit = 0;
    // A register ending in 2040 gives the digit 2, and 2 & 3 is not zero, so the card is
    // protected. Text that is too short, or not hexadecimal at that place, leaves 0 and counts as
    // writable.
    if (csd.size() >= kProtectDigitFromEnd)
        digit = ParseInt(csd.substr(csd.size() - kProtectDigitFromEnd, 1), 16).value_or(0);
    const bool isProtected = digit & kProtectBits;
    if (isProtected)
        log(kLogError, "\n\nSD%d Write Protect(%s, %x)\n\n", slot, csd.c_str(), digit);
    log(kLogInfo, "SD%d Write Protect Check. Result:%d(%s)\n", slot, isProtected, csd.c_str());
    return isProtected;
}

bool WriteResponseCheck(const Logger& log, const board::Event& stop) {
    log(kLogInfo, "SD0 Write Response Check Path:cat %s \n", kResponseNode);
    int state = kNothingWritten;
    for (int poll = 0; poll < kResponsePolls; ++poll) {
        if (const std::string line = FirstLine(board::ReadNode(kResponseNode).value_or("")); line.empty()) {
            log(kLogInfo, "SD0 Write Response Check Data Empty\n");
        } else {
            log(kLogInfo, "SD0 Write Response Check Data: %s [retry: %d]\n", line.c_str(), poll);
            state = ParseInt(line).value_or(0);
        }
        // An empty read leaves the state of the poll before, so an empty first poll runs the
        // script too. The script is launched again at each poll that still finds this state.
        if (state == kNothingWritten) {
            log(kLogError, "SD0 Write Response Check Data Initial State - Force sync\n");
            LaunchApp({std::string(kBinDir) + "sd_write_check.sh"});
        }
        // Good and bad answers both end the polling. Other numbers go on, up to 80 polls 100 ms
        // apart.
        if (state == kResponseGood || state == kResponseError || stop.WaitFor(100ms))
            break;
    }
    log(kLogInfo, "SD0 Write Response Check. Result: %d\n", state);
    return state == kResponseGood;
}

void LiftBusyTimeout(const Logger& log) {
    log(kLogInfo, "SD0 Busy Timeout Path:echo 0 > %s \n", kBusyTimeoutNode);
    board::WriteNode(kBusyTimeoutNode, "0");
}
