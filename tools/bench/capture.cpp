#include "tools/bench/capture.h"

#include "common/text.h"

namespace bench {
namespace {

constexpr int kMappedBuffers = 1;

Capture ReadPicture(Capture capture, Arguments& arguments) {
    for (int* value : {&capture.width, &capture.height, &capture.fps, &capture.buffers})
        *value = arguments.Number();
    return capture;
}

int InputOf(int channel) {
    const char* input = std::getenv(Format("KVX_CAPTURE_INPUT_%d", channel).c_str());
    return ParseInt(input ? input : "").value_or(0);
}

}  // namespace

Capture Capture::Read(Arguments& arguments) { return ReadPicture({.device = arguments.Text()}, arguments); }

Capture Capture::ReadWithIsp(Arguments& arguments) {
    return ReadPicture({.device = arguments.Text(), .wdr = arguments.Number(), .rotation = arguments.Number()},
                       arguments);
}

KvxStructure Capture::Format(int channel, int planes) const {
    return kvx_structure_new("v4l2fmt", {{"device", device},
                                         {"width", width},
                                         {"height", height},
                                         {"fps_d", fps},
                                         {"fps_n", 1},
                                         {"buffers", buffers},
                                         {"pixelformat", fourcc},
                                         {"io", kMappedBuffers},
                                         {"channel", channel},
                                         {"mplane", planes},
                                         {"stoponerr", false}});
}

KvxStructure Capture::FormatWithIsp(int channel, int planes, const std::string& ispIni) const {
    KvxStructure format = Format(channel, planes);
    kvx_structure_putvar1(format, "input", InputOf(channel));
    kvx_structure_putvar1(format, "wdr", wdr);
    kvx_structure_putvar1(format, "rotate", rotation);
    kvx_structure_putvar1(format, "useisp", 1);
    if (!ispIni.empty())
        kvx_structure_putvar1(format, "ini_path", ispIni);
    return format;
}

KvxStructure EncoderFormat(int channel, const Capture& capture, const Codec& codec, int bitrate, QpRange qp) {
    return kvx_structure_new("encfmt", {{"index", channel},
                                        {"width", capture.width},
                                        {"height", capture.height},
                                        {"encwidth", capture.width},
                                        {"encheight", capture.height},
                                        {"infourcc", capture.fourcc},
                                        {"encfourcc", codec.fourcc},
                                        {"profile", codec.profile},
                                        {"level", codec.level},
                                        {"fps_d", capture.fps},
                                        {"fps_n", 1},
                                        {"min_qp", qp.lowest},
                                        {"max_qp", qp.highest},
                                        {"bitrate", bitrate},
                                        {"gop", capture.fps}});
}

KvxStructure Dump::Format() const {
    return kvx_structure_new("filefmt", {{"count", static_cast<uint32_t>(count)}, {"filepath", path}});
}

}  // namespace bench
