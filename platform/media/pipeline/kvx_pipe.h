// Pipelines for the bench tools: plug-ins, linked from a source to its sinks. Link `media_pipeline`.
//
//     kvxv4l2src     a camera                    kvxtee         fan-out
//     kvxparsesrc    a file's video track        kvxqueue       what follows runs on a thread of its own
//     kvxvideodec    decoder                     kvxfakefilter  shows each frame to a callback
//     kvxvideoenc    encoder                     kvxfakesink    discards
//     kvximagepp     crops, scales and turns     kvxfilesink    a file, or one for each buffer
//     kvxfisheye     a 360-degree lens's view    kvxdispsink    the panel
//                                                kvxavbsink     RTP, described in /mnt/mmc/streamN.sdp
//
// One thread builds a pipe, while it is not playing. Every call takes a null plug-in, and fails. Names need not differ.
#pragma once

#include "platform/media/frame/kvx.h"
#include "platform/media/pipeline/kvx_structure.h"

namespace media {
class Pipe;
class Plugin;
}  // namespace media

using KvxPipe = std::shared_ptr<media::Pipe>;
using KvxPlugin = std::shared_ptr<media::Plugin>;

enum KvxState : int { KVX_STATE_NULL = 0, KVX_STATE_PLAYING = 3 };

// The bus tells of errors, and of the end of the stream when that has reached every sink. Nothing else is posted.
inline constexpr int kKvxEndOfStream = 3;

// An error's code is negative, and holds a category and an errno.
enum class KvxCategory : uint8_t { Capture = 33, Display, Encoder, Decoder, Image, File, Network };
constexpr int KvxErrorCode(KvxCategory category, int error) {
    return INT32_MIN | static_cast<int>(category) << 16 | (error & 0xff);
}
constexpr KvxCategory KvxCategoryOf(int code) { return static_cast<KvxCategory>(code >> 16 & 0xff); }
constexpr int KvxErrorOf(int code) { return code & 0xff; }

struct KvxMessage {
    const char* source;
    int code;
    const char* text;
    unsigned param = 0;  // the four-character code that is at fault, if one is
};

// Called on any of the pipe's threads, or on the one that starts it.
using KvxBusHandler = std::function<void(const KvxMessage&)>;

KvxPipe kvx_pipe_new(const std::string& name);
void kvx_pipe_set_bus_handler(const KvxPipe& pipe, KvxBusHandler handler);
bool kvx_pipe_add_plugin(const KvxPipe& pipe, const KvxPlugin& plugin);

// A plug-in that cannot start says so on the bus, and the others play. KVX_STATE_NULL returns when no thread is left.
void kvx_pipe_set_state(const KvxPipe& pipe, KvxState state);

// The plug-ins with their formats and links, as Graphviz reads them.
bool kvx_pipe_dump(const KvxPipe& pipe, const std::string& path);

void kvx_object_delete(KvxPipe& pipe);

// Null for an unknown kind.
KvxPlugin kvx_plugin_new(std::string_view kind, const std::string& name);

// Both have been added to the same pipe.
bool kvx_plugin_link(const KvxPlugin& upstream, const KvxPlugin& downstream);

// The fields join those that were set before.
bool kvx_plugin_setformat(const KvxPlugin& plugin, const KvxStructure& format);

// What was set, and from kvxparsesrc also "mediainfo".
bool kvx_plugin_getformat(const KvxPlugin& plugin, KvxStructure& format);
