// Files of "key = value" lines under "[section]" lines. A line that begins with ';' or '#' is a comment.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct IniLine {
    std::string section;  // without its brackets
    std::string key;
    std::optional<std::string> value;  // nothing on a line without '='
};

class IniFile {
public:
    explicit IniFile(std::string_view text);

    // The lines with a key, in the file's order.
    const std::vector<IniLine>& lines() const { return m_lines; }

    // The first value of the key, in any section.
    std::optional<std::string> Find(std::string_view key) const;

private:
    std::vector<IniLine> m_lines;
};

std::optional<IniFile> ZRLUtil_INIOpen(const std::string& path);
