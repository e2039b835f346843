#include "platform/os/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "common/text.h"
#include "platform/board/card.h"

namespace fs = std::filesystem;
using board::Fd;

namespace {

bool Succeeded(const std::error_code& error) {
    errno = error.value();
    return !error;
}

bool WriteSynced(const std::string& path, int flags, std::string_view text) {
    const Fd file = Fd::Open(path, O_WRONLY | O_CREAT | flags);
    return file && file.Write(text) && fsync(file.get()) == 0;
}

}  // namespace

bool ExistsFile(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool RemoveFile(const std::string& path) { return unlink(path.c_str()) == 0; }

bool RemoveFolder(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return Succeeded(error);
}

bool MakeFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return Succeeded(error);
}

std::optional<std::vector<std::string>> ListFolder(const std::string& path) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(path, error), end; entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    if (!Succeeded(error))
        return std::nullopt;
    std::ranges::sort(names);
    return names;
}

bool TouchFile(const std::string& path) { return WriteSynced(path, O_APPEND, ""); }

std::optional<std::string> ReadFile(const std::string& path, size_t limit) {
    const Fd file = Fd::Open(path, O_RDONLY);
    if (!file)
        return std::nullopt;
    std::string text;
    char block[4096];
    while (text.size() < limit) {
        const auto count =
            file.Read(std::as_writable_bytes(std::span(block, std::min(sizeof block, limit - text.size()))));
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        text.append(block, count);
    }
    return text;
}

bool write_file(const std::string& path, std::string_view text) { return WriteSynced(path, O_TRUNC, text); }

bool AppendToFile(const std::string& path, std::string_view text) { return WriteSynced(path, O_APPEND, text); }

bool ReplaceFile(const std::string& path, std::string_view text) {
    // Two programs may be saving the same file.
    const std::string draft = Format("%s.%s.new", path.c_str(), program_invocation_short_name);
    if (!write_file(draft, text) || std::rename(draft.c_str(), path.c_str()) != 0)
        return false;
    const Fd folder = Fd::Open(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    return folder && fsync(folder.get()) == 0;
}

std::optional<int> ReadValueFromPath(const std::string& path) {
    const auto text = ReadFile(path, 128);
    return text ? ParseInt(text->substr(0, text->find('\n'))) : std::nullopt;
}

bool WriteValueToPath(const std::string& path, int value) { return write_file(path, Format("%d\n", value)); }

void sync_qzn() { board::SyncAll(); }
