#include "controller/drv/micom_frame.h"

#include "common/text.h"

const char* MicomCommandName(uint8_t cmd) {
    switch (cmd) {
    case MICOM_CMD_DCOUT_POWER_OFF: return "MICOM_CMD_DCOUT_POWER_OFF";
    case MICOM_CMD_KEY_POWER_OFF: return "MICOM_CMD_KEY_POWER_OFF";
    case MICOM_CMD_ACC_POWER_OFF: return "MICOM_CMD_ACC_POWER_OFF";
    case MICOM_CMD_RESET: return "MICOM_CMD_RESET";
    case MICOM_CMD_VOLTAGE_CUT_OFF: return "MICOM_CMD_VOLTAGE_CUT_OFF";
    case MICOM_CMD_PARK_TIME_OUT: return "MICOM_CMD_PARK_TIME_OUT";
    case MICOM_CMD_HITH_TEMP_OFF: return "MICOM_CMD_HITH_TEMP_OFF";
    case MICOM_CMD_UPGRADE_RESET: return "MICOM_CMD_UPGRADE_RESET";
    default: return "UNKNOWN";
    }
}

uint8_t MicomFrame::ExpectedChecksum() const {
    return static_cast<uint8_t>(~(uniqueID + cmd + reg + data + payload[0] + payload[1] + payload[2]));
}

std::string MicomFrame::CommandText() const { return Format("cmd:%x, reg:%x, data:%x", cmd, reg, data); }

std::string MicomFrame::Text() const {
    return Format("uniqueID:%x, %s, checksum:%x", uniqueID, CommandText().c_str(), checksum);
}

MicomFrame BuildFrame(uint8_t uniqueID, MicomFrame command) {
    command.uniqueID = uniqueID;
    command.checksum = command.ExpectedChecksum();
    return command;
}

std::string CheckReply(const MicomFrame& reply, const MicomFrame& sent) {
    const auto fault = [&](const char* what, int expected, int received) {
        return Format("%s - %x/%x, %s", what, expected, received, reply.CommandText().c_str());
    };
    if (reply.checksum != reply.ExpectedChecksum())
        return fault("checksum", reply.ExpectedChecksum(), reply.checksum);
    if (reply.uniqueID != sent.uniqueID)
        return fault("unqueID", sent.uniqueID, reply.uniqueID);
    if (reply.cmd != sent.cmd)
        return fault("cmd miss", sent.cmd, reply.cmd);
    return "";
}
