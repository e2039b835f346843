#include "recorder/vvr/faults.h"

#include "common/text.h"
#include "platform/board/node.h"
#include "recorder/reports.h"
#include "recorder/vvr/engine.h"

namespace {

constexpr char kPipelineReset[] = "/sys/devices/platform/soc/vind0/vinc0/vin_pipeline_rst_de";
constexpr char kSensorPower[] = "/sys/devices/platform/nvp2460/sensor_power_ctl";
constexpr int kToleratedNoPicture = 4;
constexpr int kCardResponseError = 130;
constexpr int kStopStorageError = 99;

std::atomic<int> g_noPictureCount = 0;

void WriteIfPresent(const char* node, const char* text) {
    if (board::NodeExists(node))
        board::WriteNode(node, text);
}

}  // namespace

void RECORD_VVR_CapErrCallback(int channel, int error) {
    RECORD_VVR_Log(kLogError, YELLOW "%s(ch:%d, err:%d)" PLAIN "\n", __func__, channel, error);
    WriteIfPresent(kPipelineReset, "1");
    WriteIfPresent(kSensorPower, "0");
    WriteIfPresent(kSensorPower, "1");
}

void RECORD_VVR_StopCallback(int error, const std::string& text) {
    RECORD_VVR_Log(kLogError, YELLOW "%s(err:%d)" PLAIN "\n", __func__, error);
    if (error == 0 || error == KVXBB_STOP_RECOVERED) {
        g_noPictureCount = 0;
        WriteIfPresent(kPipelineReset, "0");
    } else if (error != KVXBB_STOP_NO_PICTURE || ++g_noPictureCount > kToleratedNoPicture) {
        StopCallBack(error, text);
    }
}

int RECORD_VVR_SdCheckCallback() {
    for (int card = 0; card < kCards; ++card) {
        const std::string node = Format("/sys/devices/platform/soc/sdc%d/sunxi_identify_sd_status", card);
        if (ParseInt(board::ReadNode(node).value_or("")) != kCardResponseError)
            continue;
        RECORD_VVR_Log(kLogError, YELLOW "Storage Error! Checking %s --> %d (ERROR)" PLAIN "\n", node.c_str(),
                       kCardResponseError);
        RECORD_VVR_StopCallback(kStopStorageError, "SD-ERR");
        return -1;
    }
    return 0;
}
