// What the bench tools do alike: read their arguments, build one pipe, and play it until they are interrupted.
#pragma once

#include "platform/board/wait.h"
#include "platform/media/pipeline/kvx_pipe.h"
#include "platform/os/log.h"
#include "platform/os/trace.h"
#include "tools/bench/arguments.h"

namespace bench {

inline constexpr int kSuccess = 0, kFailure = 1;

struct Tool {
    const char* name;
    const char* module;  // of its traces
    void (*printUsage)(const char* program);

    // The exit status. Nothing stands for wrong arguments, and gives the usage and kFailure.
    std::optional<int> (*run)(Arguments& arguments);

    // With these, a start without arguments takes them from the INI file, or writes that.
    std::span<const IniRow> defaults;

    // Hears SIGINT and SIGTERM, on a thread of its own.
    void (*onSignal)(int signal) = nullptr;
};

int Main(const Tool& tool, int argc, char** argv);

// Set by SIGINT and SIGTERM.
board::Event& StopFlag();

// The framework, for as long as the object lives.
class Framework {
public:
    Framework();
    ~Framework() { kvx_deinit(); }
    Framework(const Framework&) = delete;

    bool started() const { return m_started; }
    static const char* CachePath() { return std::getenv("KVX_PLGCACHE_PATH"); }

private:
    const bool m_started;
};

// A pipe, and the short way to build it. For the main thread.
class Pipeline {
public:
    explicit Pipeline(KvxBusHandler handler);
    ~Pipeline() { kvx_object_delete(m_pipe); }
    Pipeline(const Pipeline&) = delete;

    // Makes a plug-in and adds it. One that cannot be made is null, which every call takes.
    KvxPlugin Add(const char* kind, const std::string& name, const KvxStructure& format = {});
    bool IsComplete() const { return m_complete; }

    void Dump(const std::string& path) const;
    void Play() const { kvx_pipe_set_state(m_pipe, KVX_STATE_PLAYING); }
    void Stop() const { kvx_pipe_set_state(m_pipe, KVX_STATE_NULL); }

    // Returns kSuccess.
    int PlayUntilStopped(const char* module) const;

private:
    KvxPipe m_pipe = kvx_pipe_new("pipe");
    bool m_complete = true;
};

// Each to the next.
void Link(const std::vector<KvxPlugin>& chain);

// "srcplg (1f3a40)"
void TracePlugin(const char* module, const char* role, const KvxPlugin& plugin);

// A bus handler that only traces. An error's text is traced as an error too, since it says why nothing comes out.
void TraceMessage(const char* module, const KvxMessage& message);
void TraceUnknownCategory(const char* module, const KvxMessage& message);

}  // namespace bench
