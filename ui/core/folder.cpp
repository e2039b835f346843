#include "ui/core/folder.h"

#include <algorithm>
#include <filesystem>

#include "platform/os/file.h"

namespace fs = std::filesystem;

std::optional<std::vector<std::string>> ListFiles(const std::string& folder, const Logger& log) {
    if (!ExistsFile(folder)) {
        log(kLogError, "folder  - %s is not exist.\n", folder.c_str());
        return std::nullopt;
    }
    log(kLogDetail, "folder  - %s\n", folder.c_str());

    // The iterator knows an entry's type from the folder itself, which spares the card a look-up for each file.
    std::vector<std::string> names;
    std::error_code error, ignored;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::end(entry); entry.increment(error)) {
        std::string name = entry->path().filename();
        if (name.starts_with('.') || entry->is_directory(ignored))
            log(kLogDebug, "%s/%s subfolder skip\n", folder.c_str(), name.c_str());
        else
            names.push_back(std::move(name));
    }
    if (error) {
        log(kLogError, "folder open error - %s\n", folder.c_str());
        return std::nullopt;
    }
    std::ranges::sort(names);
    return names;
}
