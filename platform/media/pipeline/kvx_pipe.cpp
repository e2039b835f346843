/*
 * Offers the pipeline as plain functions that forward to Pipe and Plugin. A tool makes plug-ins by
 * kind from a table of factories, adds them to a pipe, links them and then sets the pipe playing.
 * Linking fails until both ends have been added.
 */
#include "platform/media/pipeline/kvx_pipe.h"

#include "platform/media/pipeline/plugin.h"
#include "platform/os/file.h"

using namespace media;

namespace {

// Any plug-in hands its buffers to all that are linked to it, and to nobody when there are none.
KvxPlugin MakePlain() { return std::make_shared<Plugin>(); }

constexpr struct {
    std::string_view name;
    KvxPlugin (*make)();
} kKinds[] = {
    {"kvxv4l2src", MakeCameraSource}, {"kvxparsesrc", MakeFileSource},       {"kvxtee", MakePlain},
    {"kvxqueue", MakeQueue},          {"kvxfakefilter", MakeCallbackFilter}, {"kvxvideodec", MakeDecoder},
    {"kvxvideoenc", MakeEncoder},     {"kvximagepp", MakeImageProcessor},    {"kvxfisheye", MakeFisheye},
    {"kvxfakesink", MakePlain},       {"kvxdispsink", MakeDisplaySink},      {"kvxfilesink", MakeFileSink},
    {"kvxavbsink", MakeStreamSink},
};

}  // namespace

KvxPipe kvx_pipe_new(const std::string& name) { return std::make_shared<Pipe>(name); }
void kvx_pipe_set_bus_handler(const KvxPipe& pipe, KvxBusHandler handler) { pipe->SetHandler(std::move(handler)); }
bool kvx_pipe_add_plugin(const KvxPipe& pipe, const KvxPlugin& plugin) { return pipe->Add(plugin); }
bool kvx_pipe_dump(const KvxPipe& pipe, const std::string& path) { return write_file(path, pipe->Describe()); }
// Drops only the caller's reference. The pipe stops and unlinks its plug-ins in its destructor,
// once the last reference is gone.
void kvx_object_delete(KvxPipe& pipe) { pipe.reset(); }

void kvx_pipe_set_state(const KvxPipe& pipe, KvxState state) {
    // Any state other than KVX_STATE_PLAYING stops the pipe. Setting the same state again does
    // nothing.
    if (state == KVX_STATE_PLAYING)
        pipe->Play();
    else
        pipe->Stop();
}

KvxPlugin kvx_plugin_new(std::string_view kind, const std::string& name) {
    for (const auto& known : kKinds)
        if (known.name == kind) {
            KvxPlugin plugin = known.make();
            // Pipe::OrdinalOf() compares kinds to number the plug-ins, and a stream sink's port
            // and file name follow from that number.
            plugin->kind = kind;
            plugin->name = name;
            return plugin;
        }
    return nullptr;
}

bool kvx_plugin_link(const KvxPlugin& upstream, const KvxPlugin& downstream) {
    return upstream && downstream && upstream->LinkTo(*downstream);
}

bool kvx_plugin_setformat(const KvxPlugin& plugin, const KvxStructure& format) {
    if (plugin)
        plugin->AddFormat(format);
    return plugin != nullptr;
}

bool kvx_plugin_getformat(const KvxPlugin& plugin, KvxStructure& format) {
    if (plugin)
        plugin->ReadFormat(format);
    return plugin != nullptr;
}
