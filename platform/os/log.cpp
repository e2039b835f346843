#include "platform/os/log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/text.h"

namespace {

constexpr size_t kMessageMax = 1023;

// Flushed at once, because the last lines before a crash or a power cut are the ones that matter.
void Write(std::string_view text) {
    const int callersError = errno;
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    errno = callersError;
}

int LevelFrom(const char* variable) {
    const char* value = std::getenv(variable);
    return std::max<int>(value ? ParseInt(value).value_or(kLogInfo) : kLogInfo, kLogError);
}

}  // namespace

Logger::Logger(std::string prefix, const char* levelVariable)
    : m_prefix(std::move(prefix)), m_level(LevelFrom(levelVariable)) {}

void Logger::operator()(int level, const char* format, ...) const {
    va_list arguments;
    va_start(arguments, format);
    Print(level, format, arguments);
    va_end(arguments);
}

void Logger::Print(int level, const char* format, va_list arguments) const {
    if (Prints(level))
        Write((m_prefix + FormatV(format, arguments)).substr(0, kMessageMax));
}

void Logger::Framed(int level, char rule, int width, const char* format, ...) const {
    va_list arguments;
    va_start(arguments, format);
    const std::string line = m_prefix + std::string(width, rule) + "\n";
    if (Prints(level))
        Write(line + m_prefix + FormatV(format, arguments) + "\n" + line);
    va_end(arguments);
}

void Logger::Event(int width, const char* format, ...) const {
    va_list arguments;
    va_start(arguments, format);
    const auto red = [&](const std::string& text) { return m_prefix + BOLD_RED + text + "\n" PLAIN; };
    const std::string rule(width, '-');
    Write(red(rule) + red(FormatV(format, arguments)) + red(rule + "\n"));
    va_end(arguments);
}

void Print(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Write(FormatV(format, arguments));
    va_end(arguments);
}

const char* ErrorText() { return std::strerror(errno); }
