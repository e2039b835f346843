/*
 * Parses a scenario line against the registered forms and returns an action, without running it.
 * Parse takes the name, Match then walks form and line side by side, and Fits judges a single
 * word.
 */
#include "sim/hardware/commands.h"

#include <cmath>

#include "common/text.h"

namespace sim {
namespace {

std::string TakeWord(std::string_view& rest) {
    const bool quoted = rest.starts_with('"') || rest.starts_with('\'');
    // `quoted` counts as 0 or 1 to step over the quote marks: with `"a b" c`, `end` is 4, the word
    // is `a b` and `c` remains. An unclosed quote runs to the end.
    const size_t end = std::min(quoted ? rest.find(rest[0], 1) : rest.find_first_of(" \t"), rest.size());
    const std::string word(rest.substr(quoted, end - quoted));
    rest = Trim(rest.substr(std::min(end + quoted, rest.size())));
    return word;
}

bool IsNumber(const std::string& word) {
    char* end;
    // The limit also turns away the `inf` and `nan` that strtod accepts.
    const double number = std::strtod(word.c_str(), &end);
    return !word.empty() && *end == '\0' && std::abs(number) < 1e9;
}

bool Fits(const std::string& word, const std::string& part) {
    if (part == "<n>")
        return IsNumber(word);
    // The bars at both ends keep part of a choice from matching: `|in|` is in `|in|out|`, `|i|` is
    // not.
    return part == "<word>" || ("|" + part + "|").find("|" + word + "|") != std::string::npos;
}

std::optional<Arguments> Match(std::string_view form, std::string_view rest) {
    Arguments arguments;
    while (!form.empty()) {
        std::string part = TakeWord(form);
        const bool optional = part.starts_with('[');
        if (optional)
            part = part.substr(1, part.size() - 2);
        // An omitted optional part ends the match, so the parts after it are not asked for.
        if (rest.empty())
            return optional ? std::optional(arguments) : std::nullopt;

        if (part == "<text>") {
            arguments.emplace_back(std::exchange(rest, {}));
        } else if (part == "<word>...") {
            while (!rest.empty())
                arguments.push_back(TakeWord(rest));
        } else if (!Fits(arguments.emplace_back(TakeWord(rest)), part)) {
            return std::nullopt;
        }
    }
    return rest.empty() ? std::optional(arguments) : std::nullopt;
}

}  // namespace

Duration Arguments::Seconds(size_t index) const {
    return std::chrono::round<Duration>(std::chrono::duration<double>(std::max(Number(index), 0.0)));
}

Commands::Action Commands::Parse(const std::string& line) const {
    std::string_view rest = Trim(line);
    if (rest.empty() || rest.starts_with('#'))
        return [] {};

    const std::string name = TakeWord(rest);
    std::string usage;
    for (const auto& [form, handler] : m_forms) {
        std::string_view parts = form;
        if (TakeWord(parts) != name)
            continue;
        // The binding copies handler and words, so the action can outlive `line`. The first form
        // that fits wins, and the usage gathered so far is dropped.
        if (const auto arguments = Match(parts, rest))
            return std::bind(handler, *arguments);
        usage.append(usage.empty() ? "usage: " : ", or ").append(form);
    }
    throw Failure(usage.empty() ? "unknown command \"" + name + "\"" : usage);
}

}  // namespace sim
