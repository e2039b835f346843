#include "tools/bench/skeleton.h"

#include <csignal>

#include "platform/os/program.h"

namespace bench {
namespace {

int Run(const Tool& tool, Words words) {
    const std::string program = words.front();
    if (words.size() == 1 && !tool.defaults.empty()) {
        auto stored = set_ini(program);
        if (!stored) {
            const bool created = create_ini(tool.module, IniPathOf(program), tool.defaults);
            tool.printUsage(program.c_str());
            return created ? kSuccess : kFailure;
        }
        words = std::move(*stored);
    }

    CatchSignals(tool.name, {SIGINT, SIGTERM}, [onSignal = tool.onSignal, &stop = StopFlag()](int signal) {
        IgnoreCaughtSignals();
        if (onSignal)
            onSignal(signal);
        stop.Set();
    });
    Arguments arguments(std::move(words));
    const auto status = tool.run(arguments);
    if (!status)
        tool.printUsage(program.c_str());
    return status.value_or(kFailure);
}

}  // namespace

int Main(const Tool& tool, int argc, char** argv) {
    try {
        ZRL_TraceInit();
        return Run(tool, Words(argv, argv + argc));
    } catch (const std::bad_alloc&) {
        ZRL_TRACE(tool.module, kTraceError, "Allocation Fail!!");
        return kFailure;
    }
}

board::Event& StopFlag() {
    static auto* const flag = new board::Event;  // never destroyed: a signal can come at any time
    return *flag;
}

Framework::Framework() : m_started(kvx_init(CachePath()) == 0) {}

Pipeline::Pipeline(KvxBusHandler handler) { kvx_pipe_set_bus_handler(m_pipe, std::move(handler)); }

KvxPlugin Pipeline::Add(const char* kind, const std::string& name, const KvxStructure& format) {
    KvxPlugin plugin = kvx_plugin_new(kind, name);
    m_complete &= kvx_pipe_add_plugin(m_pipe, plugin);
    kvx_plugin_setformat(plugin, format);
    return plugin;
}

void Pipeline::Dump(const std::string& path) const {
    if (!kvx_pipe_dump(m_pipe, path))
        ZRL_TRACE(media::kTraceModule, kTraceError, "%s: %s", path.c_str(), ErrorText());
}

int Pipeline::PlayUntilStopped(const char* module) const {
    ZRL_TRACE(module, kTraceProgress, "set to PLAYING");
    Play();
    StopFlag().Wait();
    ZRL_TRACE(module, kTraceProgress, "set to NULL");
    Stop();
    return kSuccess;
}

void Link(const std::vector<KvxPlugin>& chain) {
    for (size_t next = 1; next < chain.size(); ++next)
        kvx_plugin_link(chain[next - 1], chain[next]);
}

void TracePlugin(const char* module, const char* role, const KvxPlugin& plugin) {
    ZRL_TRACE(module, kTraceProgress, "%s (%x)", role,
              static_cast<unsigned>(reinterpret_cast<uintptr_t>(plugin.get())));
}

void TraceMessage(const char* module, const KvxMessage& message) {
    ZRL_TRACE(module, message.code < 0 ? kTraceError : kTraceProgress, "name:%s code:%d str:%s", message.source,
              message.code, message.text);
}

void TraceUnknownCategory(const char* module, const KvxMessage& message) {
    ZRL_TRACE(module, kTraceError, "Unknown category [%s] code:%d str:%s (param:%X)", message.source,
              KvxErrorOf(message.code), message.text, message.param);
}

}  // namespace bench
