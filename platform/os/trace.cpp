/*
 * Prints the trace lines that a filter of levels per module lets through, with one mutex guarding
 * both the filter and the printing.
 */
#include "platform/os/trace.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>

#include "common/text.h"
#include "platform/os/log.h"

namespace {

constexpr char kEveryModule[] = "*";

struct Filter {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> levels;
    bool colour = false;

    // The module's own rule wins over the one for every module, whichever came first; with
    // neither, only errors pass. The caller holds the mutex.
    int LevelOf(const char* module) const {
        for (const char* name : {module, kEveryModule})
            if (const auto found = levels.find(name); found != levels.end())
                return found->second;
        return kTraceError;
    }
} g_filter;

}  // namespace

void ZRL_TraceSet(const char* filter) {
    const std::lock_guard guard(g_filter.mutex);
    g_filter.levels.clear();
    std::istringstream rules(filter ? filter : "");
    for (std::string rule; std::getline(rules, rule, ',');) {
        const size_t colon = rule.find(':');
        // Without a colon, npos + 1 wraps to 0 and the whole rule is read as the level. With
        // "camshow-test:2,1" that module gets 2 and the others 1. A rule without a readable number
        // is skipped.
        if (const auto level = ParseInt(rule.substr(colon + 1)))
            g_filter.levels[colon == rule.npos ? kEveryModule : rule.substr(0, colon)] = *level;
    }
}

void ZRL_TraceInit() { ZRL_TraceSet(std::getenv("ZRL_TRACE")); }

void ZRL_TraceColor(bool on) {
    const std::lock_guard guard(g_filter.mutex);
    g_filter.colour = on;
}

void ZRL_Trace(const char* module, int level, const char* source, int line, const char* function, const char* format,
               ...) {
    const std::lock_guard guard(g_filter.mutex);
    // Higher levels are more detailed, so a rule of 0 silences even a module's errors.
    if (level > g_filter.LevelOf(module))
        return;
    va_list arguments;
    va_start(arguments, format);
    const bool red = g_filter.colour && level == kTraceError;
    Print("%s[%s] %s:%d %s: %s%s\n", red ? RED : "", module, source, line, function, FormatV(format, arguments).c_str(),
          red ? PLAIN : "");
    va_end(arguments);
}
