// The trace of the media libraries and the bench tools.
#pragma once

enum TraceLevel : int { kTraceError = 1, kTraceProgress = 2, kTraceDetail = 3 };

// `filter` is the value of ZRL_TRACE: "2" for every module, "camshow-test:2" for one, or several such with commas
// between them. Null leaves only errors.
void ZRL_TraceSet(const char* filter);

// Sets the filter from the environment.
void ZRL_TraceInit();
void ZRL_TraceColor(bool on);

// One line; the format has no line end. Any thread.
[[gnu::format(printf, 6, 7)]] void ZRL_Trace(const char* module, int level, const char* source, int line,
                                             const char* function, const char* format, ...);

#define ZRL_TRACE(module, level, ...) ZRL_Trace(module, level, __FILE_NAME__, __LINE__, __func__, __VA_ARGS__)
