#include "recorder/vvr/overlay.h"

#include "common/text.h"
#include "platform/media/overlay/font_draw.h"
#include "platform/os/clock.h"
#include "recorder/state.h"

namespace {

// By OffReason.
constexpr const char* kPowerEvents[] = {"",           "DC-OUT ",   "KEY-OFF ", "ACC-OFF ", "LOW-VOLT ",
                                        "HIGH-TEMP ", "TIME-OFF ", "ACC-IN ",  "ACC-OUT ", "REAR-IN ",
                                        "REAR-OUT ",  "ERROR ",    "RESET "};

std::atomic<bool> g_showTemperature = false;

}  // namespace

void RECORD_VVR_SetOsdMode(bool showTemperature) { g_showTemperature = showTemperature; }

std::string RECORD_VVR_OsdMakeLine(const std::tm& time, const UserDataRecord& data, OsdOptions options) {
    std::string line = " " + DateTimeText(time, " ") + " ";
    if (options.temperature)
        line += Format("%d'C ", data.temperature);
    line += Format("%02.1fV X:%+1.3f Y:%+1.3f Z:%+1.3f ", data.voltage / 10.0, data.x, data.y, data.z);
    if (data.status & (USER_DATA_GPS | USER_DATA_OTHER_SPEED))
        line += Format("%03dKM/H ", data.speed);
    if (options.satellites)
        line += Format(" SATE:%d,MAX:%d,SNR:%d ", data.satellites, data.snrBest, data.snrAverage);
    if (options.offReason >= 0 && options.offReason < std::ssize(kPowerEvents))
        line += kPowerEvents[options.offReason];
    return line;
}

std::string RECORD_VVR_OsdDrawCallback() {
    const DashCaptureInfo info = RecordInfo();
    return RECORD_VVR_OsdMakeLine(board::LocalTime(), g_recorder.userData.Load(),
                                  {g_showTemperature, info.gpsSense != 0, info.offReason});
}

void RECORD_VVR_OsdTextCallback(const std::string& text, const board::YuvImage& frame) {
    const std::string temperature = g_showTemperature ? Format(" %d'C", g_recorder.userData.Load().temperature) : "";
    AppFontDraw_YUV_Double(frame, {.x = 10, .y = frame.size.height - 40}, text + temperature);
}

void RECORD_VVR_OsdTextCallback2(const board::YuvImage& frame, const std::string& text, int x, int y) {
    AppFontDraw_YUV_Double(frame, {.x = x, .y = y, .shade = 128}, text);
}
