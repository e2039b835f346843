#include "tools/bench/display.h"

namespace bench {

KvxStructure DisplayFormat(int channel, const Display& display, int32_t fourcc, board::Size size) {
    if (display.rotation == 90 || display.rotation == 270)
        std::swap(size.width, size.height);
    const board::Rect& place = display.place;
    return kvx_structure_new("dispfmt", {{"device", "/dev/fb0"},
                                         {"channel", channel},
                                         {"enable", display.enable},
                                         {"disprect", place},
                                         {"dispx", place.x},
                                         {"dispy", place.y},
                                         {"dispw", place.width},
                                         {"disph", place.height},
                                         {"dispzorder", display.order},
                                         {"imgw", size.width},
                                         {"imgh", size.height},
                                         {"infourcc", fourcc},
                                         {"flip", 0},
                                         {"rotation", display.rotation},
                                         {"sync", false}});
}

KvxStructure ImageFormat(const char* name, int process, int32_t fourcc, board::Size size, board::Rect area,
                         board::Size result) {
    return kvx_structure_new(name, {{"process", process},
                                    {"enable", 1},
                                    {"imgw", size.width},
                                    {"imgh", size.height},
                                    {"imgsx", area.x},
                                    {"imgsy", area.y},
                                    {"imgsw", area.width},
                                    {"imgsh", area.height},
                                    {"dstw", result.width},
                                    {"dsth", result.height},
                                    {"infourcc", fourcc},
                                    {"outfourcc", fourcc}});
}

}  // namespace bench
