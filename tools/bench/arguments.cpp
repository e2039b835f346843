#include "tools/bench/arguments.h"

#include "common/text.h"
#include "platform/os/file.h"
#include "platform/os/ini.h"
#include "platform/os/log.h"
#include "platform/os/trace.h"

namespace bench {

bool create_ini(const char* module, const std::string& path, std::span<const IniRow> rows) {
    std::string text;
    for (const IniRow& row : rows)
        text += row.value ? Format("%s\t=\t%s\n", row.key, row.value) : Format("%s\n", row.key);
    if (!write_file(path, text)) {
        ZRL_TRACE(module, kTraceError, "[%s] Fail to open file!!", path.c_str());
        return false;
    }
    Print("[%s] INI file create!!!\n", path.c_str());
    return true;
}

std::optional<Words> set_ini(const std::string& program) {
    const auto file = ZRLUtil_INIOpen(IniPathOf(program));
    if (!file)
        return std::nullopt;
    Words words{program};
    for (const IniLine& line : file->lines())
        if (line.value)
            words.push_back(*line.value);
    return words;
}

int Arguments::Number() { return ParseInt(Text()).value_or(0); }

std::optional<int> Arguments::ChannelCount(int most, int each, int shared) {
    const bool given = HasMore();
    const int channels = std::max(Number(), 0);
    if (given && channels <= most && m_words.size() >= m_next + shared + channels * each)
        return channels;
    Print("invalid arguments num(%d)\n", count());
    return std::nullopt;
}

}  // namespace bench
