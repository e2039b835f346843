/*
 * Wraps the analyser in a plain handle: each frame is scaled to the size the analyser works at,
 * analysed, and its result stamped with the time both steps took.
 */
#include "platform/media/adas/zrl_adas.h"

#include "platform/media/adas/analyser.h"
#include "platform/media/frame/scaler.h"

struct ZRL_Adas {
    std::unique_ptr<media::Analyser> analyser;
    media::Scaler scaler{media::Scaler::Quality::Fast};
};

ZRL_AdasHandle ZRL_AdasNew(const ZRL_AdasParam& param, const AdasConfig& config) {
    auto analyser = media::Analyser::Make(param.camera, config);
    return analyser ? std::make_unique<ZRL_Adas>(std::move(analyser)).release() : nullptr;
}

int ZRL_AdasRun(ZRL_AdasHandle handle, const ZRL_AdasParam& param, AdasResult& result) {
    if (!handle || !param.frame)
        return 0;
    const board::Instant began = board::Now();
    const media::Frame picture = handle->scaler.Scale(param.frame, media::Analyser::kPictureSize);
    if (!picture)
        return 0;
    // The first write to result, so a return of 0 leaves the caller's as it was.
    result = handle->analyser->Look(picture, {.run = true, .speedKnown = param.speedKnown, .speed = param.speed});
    result.processingMs = static_cast<int>(board::ToMilliseconds(board::Now() - began));
    return 1;
}

// Takes back the ownership that release() gave up; deleting null does nothing.
void ZRL_AdasFree(ZRL_AdasHandle handle) { std::default_delete<ZRL_Adas>()(handle); }
