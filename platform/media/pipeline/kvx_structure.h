// What a plug-in is told: named values. It takes those that it knows, and leaves the others alone.
#pragma once

#include <functional>
#include <map>
#include <variant>

#include "platform/media/frame/frame.h"

constexpr int32_t KvxFourcc(const char (&code)[5]) { return code[0] | code[1] << 8 | code[2] << 16 | code[3] << 24; }

inline constexpr int32_t KVX_NV12 = KvxFourcc("NV12"), KVX_NV21 = KvxFourcc("NV21"), KVX_I420 = KvxFourcc("I420"),
                         KVX_YUYV = KvxFourcc("YUYV"), KVX_BG12 = KvxFourcc("BG12"), KVX_RG12 = KvxFourcc("RG12"),
                         KVX_H264 = KvxFourcc("H264"), KVX_H265 = KvxFourcc("H265"), KVX_MJPG = KvxFourcc("MJPG"),
                         KVX_PJPG = KvxFourcc("PJPG"), KVX_JPEG = KvxFourcc("JPEG");

// The image processor's "process": bits.
enum KvxProcess : int32_t { KVX_IPP_SCALE = 1, KVX_IPP_ROTATE = 4 };

// The file sink's "count", besides a number of buffers.
inline constexpr uint32_t kKvxCountEndless = 0, kKvxCountNone = UINT32_MAX;

// Called on one of the pipe's threads.
using KvxDataCallback = std::function<void(const media::Frame&)>;

struct KvxDewarpArg {
    int centreX = 0, centreY = 0;
    int tilt = 0, pan = 0;
    float scale = 1;
};

struct KvxVideoTrack {
    int32_t fourcc = 0;
    media::Size size;
    int fps = 0;  // in thousandths when it is no whole number
};

struct KvxMediaInfo {
    media::Duration duration{};
    std::vector<KvxVideoTrack> videoTracks;
    MemBlock userBlock;  // the driver-assistance settings that some cameras leave in the file's header
};

using KvxValue =
    std::variant<int32_t, uint32_t, bool, std::string, media::Rect, KvxDataCallback, KvxDewarpArg, KvxMediaInfo>;

struct KvxStructure {
    std::string name;
    std::map<std::string, KvxValue> fields;

    // `otherwise` when the field is missing, or of another kind.
    template <class T>
    T Get(const std::string& field, T otherwise = {}) const {
        const auto found = fields.find(field);
        const T* value = found == fields.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : otherwise;
    }
};

inline KvxStructure kvx_structure_new(std::string name, std::map<std::string, KvxValue> fields = {}) {
    return {std::move(name), std::move(fields)};
}

inline void kvx_structure_putvar1(KvxStructure& structure, const std::string& field, KvxValue value) {
    structure.fields[field] = std::move(value);
}
