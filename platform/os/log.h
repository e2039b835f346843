// The printer behind every module's log lines.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

enum LogLevel : int {
    kLogError = -1,  // always printed
    kLogInfo = 0,    // the life cycle; printed by default
    kLogDetail = 1,
    kLogVerbose = 2,
    kLogDebug = 3,
    kLogTrace = 4,
};

// Terminal colours, to be joined to a format: BOLD_RED "text\n" PLAIN.
#define BOLD_RED "\33[1m\33[31m"
#define BOLD_GREEN "\33[1m\33[32m"
#define RED "\33[31m"
#define GREEN "\33[32m"
#define YELLOW "\33[33m"
#define PLAIN "\33[0m"

// Prints to standard output, each message in one piece. Any thread.
//
//     inline const Logger AppDebug("[APP] ", "BB_DEBUG_APP");
//     AppDebug(kLogInfo, "run App Ui Thread\n");
class Logger {
public:
    // The environment variable holds the highest level to print.
    Logger(std::string prefix, const char* levelVariable);

    [[gnu::format(printf, 3, 4)]] void operator()(int level, const char* format, ...) const;
    [[gnu::format(printf, 3, 0)]] void Print(int level, const char* format, va_list arguments) const;

    // The text, which has no line end, between two rules of `width` times `rule`.
    [[gnu::format(printf, 5, 6)]] void Framed(int level, char rule, int width, const char* format, ...) const;

    // The same in bold red between dashes, and always: what service staff look for.
    [[gnu::format(printf, 3, 4)]] void Event(int width, const char* format, ...) const;

    int level() const { return m_level; }
    bool Prints(int level) const { return level <= m_level; }

private:
    std::string m_prefix;
    int m_level;
};

// Without a prefix or a level.
[[gnu::format(printf, 1, 2)]] void Print(const char* format, ...);

// The text of errno.
const char* ErrorText();
