/*
 * Keeps one libavfilter graph and pushes frames through it, from a buffer source to a buffer sink
 * that Build finds by their names. The frame's size and format are part of the description, so
 * comparing texts is enough to tell when to build anew.
 */
#include "platform/media/dewarp/filter_graph.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
}

#include "common/text.h"

namespace media {

void AvFree::operator()(AVFilterGraph* graph) const { avfilter_graph_free(&graph); }

Frame FilterGraph::Apply(const Frame& frame, const std::string& filters) {
    if (!frame)
        return {};
    const std::string description =
        Format("buffer@source=video_size=%dx%d:pix_fmt=%d:time_base=1/%d,%s,buffersink@sink", frame.size().width,
               frame.size().height, frame.av()->format, AV_TIME_BASE, filters.c_str());
    // The text is kept even when Build fails, so a graph that cannot be built is tried once and
    // not for each frame.
    if (std::exchange(m_description, description) != description && !Build(description))
        m_graph.reset();

    // The source takes over the reference it is given and leaves the picture blank for the sink to
    // fill, so it gets a clone and the caller's frame stays whole.
    AvPtr<AVFrame> picture(m_graph ? av_frame_clone(frame.av()) : nullptr);
    if (!picture)
        return {};
    // The filters see a running count; the frame's own time is put on the result.
    picture->pts = ++m_framesSent;
    if (!AvCheck(av_buffersrc_add_frame(m_source, picture.get()), "filtering") ||
        !AvCheck(av_buffersink_get_frame(m_sink, picture.get()), "filtering"))
        return {};
    return Frame(std::move(picture), frame.time());
}

bool FilterGraph::Build(const std::string& description) {
    m_graph.reset(avfilter_graph_alloc());
    if (!m_graph)
        return false;
    m_graph->nb_threads = 1;

    AVFilterInOut *looseInputs = nullptr, *looseOutputs = nullptr;
    const int result = avfilter_graph_parse2(m_graph.get(), description.c_str(), &looseInputs, &looseOutputs);
    avfilter_inout_free(&looseInputs);
    avfilter_inout_free(&looseOutputs);
    if (!AvCheck(result, description.c_str()))
        return false;
    m_source = avfilter_graph_get_filter(m_graph.get(), "buffer@source");
    m_sink = avfilter_graph_get_filter(m_graph.get(), "buffersink@sink");
    return AvCheck(avfilter_graph_config(m_graph.get(), nullptr), description.c_str());
}

}  // namespace media
