// Owning FFmpeg's objects without including its headers.
#pragma once

#include <memory>
#include <string>

struct AVBufferPool;
struct AVCodecContext;
struct AVCodecParameters;
struct AVFilterContext;
struct AVFilterGraph;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace media {

// Each is defined in the target that links its library.
struct AvFree {
    void operator()(AVBufferPool* pool) const;
    void operator()(AVCodecContext* context) const;
    void operator()(AVFilterGraph* graph) const;
    void operator()(AVFormatContext* input) const;
    void operator()(AVFrame* frame) const;
    void operator()(AVPacket* packet) const;
    void operator()(SwsContext* context) const;
};

template <class T>
using AvPtr = std::unique_ptr<T, AvFree>;

// The module that these libraries trace under.
inline constexpr char kTraceModule[] = "kvx";

// Whether FFmpeg's `result` tells of success. A failure is traced, with what was being done.
bool AvCheck(int result, const char* doing);

}  // namespace media
