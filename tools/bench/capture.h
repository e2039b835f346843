// The arguments and formats that the tools with a camera share.
#pragma once

#include "platform/media/pipeline/kvx_structure.h"
#include "tools/bench/arguments.h"

namespace bench {

struct Capture {
    std::string device;
    int wdr = 0, rotation = 0;
    int width = 0, height = 0, fps = 0, buffers = 0;
    int32_t fourcc = 0;

    // [device] [width] [height] [fps] [buffers], and the same with [wdr] [rot] after the device.
    static Capture Read(Arguments& arguments);
    static Capture ReadWithIsp(Arguments& arguments);

    bool IsSemiPlanar() const { return fourcc == KVX_NV12 || fourcc == KVX_NV21; }

    // "v4l2fmt", and the same through the image signal processor; `ispIni` may be empty.
    KvxStructure Format(int channel, int planes) const;
    KvxStructure FormatWithIsp(int channel, int planes, const std::string& ispIni) const;
};

struct Codec {
    int32_t fourcc = 0;
    int profile = 0, level = 0;
};

struct QpRange {
    int lowest, highest;
};

// "encfmt", with a key frame each second.
KvxStructure EncoderFormat(int channel, const Capture& capture, const Codec& codec, int bitrate, QpRange qp);

struct Dump {
    int count = 0;  // -1: none; 0: without end
    std::string path;

    // [dump count] [dump path]
    static Dump Read(Arguments& arguments) { return {arguments.Number(), arguments.Text()}; }

    KvxStructure Format() const;
};

// Lines of the help texts.
inline constexpr char kDeviceHelp[] = "device : capture device path ( /dev/video0 front, /dev/video2 rear )\n";
inline constexpr char kIspHelp[] =
    "wdr : 0 platform normal, 1 platform WDR on, 2 camera normal\n"
    "rot : capture rotation in degrees ( 0, 90, 180, 270 )\n";
inline constexpr char kPictureHelp[] =
    "width : capture width\n"
    "height : capture height\n"
    "fps : frame rate\n"
    "buffers : capture buffer count\n"
    "pixelformat : 1 NV12, 2 PJPG, 3 MJPG, 4 YUYV, 5 I420, 6 NV21";
inline constexpr char kRawDumpHelp[] =
    "dump count : frames to dump\n"
    "dump path : file for the dumped frames\n";
inline constexpr char kStreamDumpHelp[] =
    "dump count : -1( none ) 0 (infinity) 1~\n"
    "path : encoded stream dump to path\n";
inline constexpr char kIspIniHelp[] =
    "ini_path : ISP INI path (optional)\n"
    "Environment : KVX_CAPTURE_INPUT_%d ( select video capture specific input type )\n"
    "     export KVX_CAPTURE_INPUT_0=-1 ( or 0, 1, 2, 3 )\n";

}  // namespace bench
