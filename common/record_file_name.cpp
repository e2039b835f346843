#include "common/record_file_name.h"

#include <cctype>

#include "common/product.h"
#include "common/text.h"

namespace {

// A digit or a letter stands for any of its kind.
constexpr std::string_view kForm = "00000000_00000000_000000_AAAA_0.AAA";

bool Fits(unsigned char actual, unsigned char form) {
    return form == '0' ? std::isdigit(actual) : form == 'A' ? std::isalpha(actual) : actual == form;
}

}  // namespace

bool RecordFileName::HasForm(std::string_view path) { return std::ranges::equal(BaseName(path), kForm, Fits); }

std::optional<RecordFileName> RecordFileName::Parse(std::string_view path) {
    const std::string_view name = BaseName(path);
    if (!HasForm(name))
        return std::nullopt;

    const auto number = [&](size_t at, size_t digits) { return *ParseInt(name.substr(at, digits)); };
    const auto pair = [&](size_t at) { return static_cast<uint8_t>(number(at, 2)); };
    RecordFileName parsed{.index = number(0, 8),
                          .time = {number(9, 4), pair(13), pair(15), pair(18), pair(20), pair(22)},
                          .mark = std::string(name.substr(25, 4)),
                          .channel = number(30, 1),
                          .extension = std::string(name.substr(32))};
    if (!parsed.time.IsValid())
        return std::nullopt;
    return parsed;
}

std::string RecordFileName::str() const {
    return Format("%08d_%04d%02d%02d_%02d%02d%02d_%s_%d.%s", index, time.year, time.month, time.day, time.hour,
                  time.minute, time.second, mark.c_str(), channel, extension.c_str());
}

bool IsInRecordingFolder(std::string_view path) {
    const std::string_view name = BaseName(path);
    if (name.empty() || name == "." || name == "..")
        return false;
    path.remove_suffix(name.size());
    for (const char* card : {kCardDir, kSecondCardDir})
        for (const char* folder : {kFolderDrive, kFolderEvent, kFolderManual, kFolderStill})
            if (path == Format("%s/%s/", card, folder))
                return true;
    return false;
}
