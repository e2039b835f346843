// The tools' positional arguments, from the command line or from an INI file.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bench {

using Words = std::vector<std::string>;

// Without a value it opens a section.
struct IniRow {
    const char* key;
    const char* value = nullptr;
};

bool create_ini(const char* module, const std::string& path, std::span<const IniRow> rows);

// The program's path, then the values of its INI file in their order, whatever their keys. Nothing without the file.
std::optional<Words> set_ini(const std::string& program);
inline std::string IniPathOf(const std::string& program) { return program + ".ini"; }

// Hands them out one after the other. Past the last, a text is empty; where there is no number, it is 0.
class Arguments {
public:
    // The first word is the program's path.
    explicit Arguments(Words words) : m_words(std::move(words)) {}

    const char* program() const { return m_words.front().c_str(); }
    int count() const { return static_cast<int>(m_words.size()); }
    bool HasMore() const { return m_next < m_words.size(); }

    std::string Text() { return HasMore() ? m_words[m_next++] : ""; }
    int Number();

    // The entry that the number picks, counting from 1; an empty one when there is none.
    template <class T, size_t N>
    T OneOf(const T (&choices)[N]) {
        const size_t index = static_cast<size_t>(Number()) - 1;
        return index < N ? choices[index] : T{};
    }

    // The number of channels. Nothing, after a complaint, when it is above `most`, or when `each` arguments for every
    // channel and `shared` ones for all of them do not follow.
    std::optional<int> ChannelCount(int most, int each, int shared = 0);

private:
    Words m_words;
    size_t m_next = 1;
};

}  // namespace bench
