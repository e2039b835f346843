#include "common/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatV(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatV(const char* format, va_list arguments) {
    va_list again;
    va_copy(again, arguments);
    char buffer[256];
    const size_t length = std::max(std::vsnprintf(buffer, sizeof buffer, format, arguments), 0);
    std::string text(buffer, std::min(length, sizeof buffer - 1));
    if (length > text.size()) {
        text.resize(length);
        std::vsnprintf(text.data(), length + 1, format, again);
    }
    va_end(again);
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<int> ParseInt(std::string_view text, int base) {
    text = Trim(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    if (base == 16 && EqualsIgnoreCase(text.substr(0, 2), "0x"))
        text.remove_prefix(2);
    int value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value, base).ec != std::errc{})
        return std::nullopt;
    return value;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        lines.emplace_back(line.substr(0, line.size() - line.ends_with('\r')));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return lines;
}

std::string_view BaseName(std::string_view path) { return path.substr(path.rfind('/') + 1); }
