#include "platform/os/ini.h"

#include <sstream>

#include "common/text.h"
#include "platform/os/file.h"

IniFile::IniFile(std::string_view text) {
    std::istringstream input{std::string(text)};
    std::string section;
    for (std::string raw; std::getline(input, raw);) {
        const std::string_view line = Trim(raw);
        if (line.empty() || line.starts_with(';') || line.starts_with('#'))
            continue;
        if (line.starts_with('[')) {
            section = Trim(line.substr(1, line.find(']') - 1));
            continue;
        }
        const size_t equals = line.find('=');
        m_lines.push_back({section, std::string(Trim(line.substr(0, equals)))});
        if (equals != line.npos)
            m_lines.back().value = Trim(line.substr(equals + 1));
    }
}

std::optional<std::string> IniFile::Find(std::string_view key) const {
    for (const IniLine& line : m_lines)
        if (line.key == key && line.value)
            return line.value;
    return std::nullopt;
}

std::optional<IniFile> ZRLUtil_INIOpen(const std::string& path) {
    const auto text = ReadFile(path);
    return text ? std::optional(IniFile(*text)) : std::nullopt;
}
