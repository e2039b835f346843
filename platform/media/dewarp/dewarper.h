#pragma once

#include "platform/media/dewarp/dewarp_view.h"
#include "platform/media/dewarp/filter_graph.h"

namespace media {

// A 360-degree lens draws a circle, and its camera delivers the square around it. No other camera has that shape.
inline bool IsFisheye(Size size) { return !size.empty() && size.width == size.height; }

// Straightens the picture of a 360-degree lens. Keep one for each stream: a new view takes long to work out.
// One thread at a time.
class Dewarper {
public:
    // The view as an I420 frame of that size. A flat picture comes back as it is, whatever the view.
    Frame Apply(const Frame& frame, const DewarpView& view, Size size);

private:
    FilterGraph m_graph;
};

}  // namespace media
