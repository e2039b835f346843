#include "platform/media/frame/kvx.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
}

#include "common/text.h"
#include "platform/media/frame/av.h"
#include "platform/os/trace.h"

namespace {

// FFmpeg also calls it an error when a probe finds no hardware encoder, so its own words are only detail.
void TraceFromFfmpeg(void*, int level, const char* format, va_list arguments) {
    if (level <= AV_LOG_WARNING)
        ZRL_TRACE("ffmpeg", kTraceDetail, "%s", std::string(Trim(FormatV(format, arguments))).c_str());
}

}  // namespace

int kvx_init(const char*) {
    av_log_set_callback(TraceFromFfmpeg);
    return 0;
}

void kvx_deinit() { av_log_set_callback(av_log_default_callback); }

bool media::AvCheck(int result, const char* doing) {
    if (result >= 0)
        return true;
    char text[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(result, text, sizeof text);
    ZRL_TRACE(kTraceModule, kTraceError, "%s: %s", doing, text);
    return false;
}
