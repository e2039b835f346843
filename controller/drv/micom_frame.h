// The frames of the power microcontroller's serial link.
#pragma once

#include "common/record.h"
#include "controller/drv/micom_command.h"

const char* MicomCommandName(uint8_t cmd);

inline constexpr char kMicomPort[] = "/dev/ttyAMA2";
inline constexpr int kMicomBaud = 9600;

struct MicomFrame {
    uint8_t uniqueID = 0;  // a reply repeats its command's
    uint8_t cmd = 0, reg = 0, data = 0;
    uint8_t payload[3]{};
    uint8_t checksum = 0;

    uint8_t ExpectedChecksum() const;

    // A notice has six characters of text in place of all that follows `cmd`.
    bool IsNotice() const { return uniqueID == 0 && cmd == MICOM_CMD_NOTIFY; }
    std::string NoticeText() const { return TextFrom(BytesOf(*this).subspan(offsetof(MicomFrame, reg))); }

    // For log lines.
    std::string CommandText() const;
    std::string Text() const;
};
RECORD_SIZE(MicomFrame, 8);

MicomFrame BuildFrame(uint8_t uniqueID, MicomFrame command);

// What is wrong with `reply` as the answer to `sent`; empty when nothing is.
std::string CheckReply(const MicomFrame& reply, const MicomFrame& sent);
