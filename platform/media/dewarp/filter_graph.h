#pragma once

#include "platform/media/frame/frame.h"

namespace media {

// Pictures through libavfilter's filters, one out for each one in. One thread at a time.
class FilterGraph {
public:
    // `filters` is a graph as the ffmpeg program takes it, such as "transpose=clock". It is built anew when that, or
    // the frames' size or format, changes. An empty frame when it fails.
    Frame Apply(const Frame& frame, const std::string& filters);

private:
    bool Build(const std::string& description);

    std::string m_description;
    int64_t m_framesSent = 0;
    AvPtr<AVFilterGraph> m_graph;
    AVFilterContext *m_source = nullptr, *m_sink = nullptr;  // the graph's
};

}  // namespace media
