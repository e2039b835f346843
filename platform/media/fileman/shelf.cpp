#include "platform/media/fileman/shelf.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "common/text.h"
#include "platform/board/card.h"
#include "platform/os/file.h"

namespace {

constexpr char kReserveName[] = "%s/.TFF_REC_RESERVERECORDING0%d%04d.SYS";
constexpr int kReadySerial = 1, kDraftSerial = 2;

// Covers a recording's headers and the start of its media.
constexpr size_t kHeadSize = 32 << 10;

bool Rename(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

// Whatever the file once held, no repair takes it for a recording afterwards.
bool Blank(const std::string& path, int64_t size) {
    board::CardFile file = board::CardFile::Open(path);
    return file && file.WriteAt(0, std::vector<std::byte>(kHeadSize)) && file.Sync() &&
           (file.Size() == size || file.Resize(size));
}

}  // namespace

Shelf::Shelf(const std::string& card, FileKindInfo kind, int64_t clusterSize)
    : m_kind(std::move(kind)), m_folder(card + "/" + m_kind.mainPath), m_clusterSize(clusterSize) {}

bool Shelf::Scan() {
    MakeFolder(m_folder);
    const auto names = ListFolder(m_folder);
    if (!names)
        return false;

    // A busy file may not exist yet, or not have its size.
    std::erase_if(m_files, [&](const auto& file) { return !m_busy.contains(file.first); });
    for (const std::string& name : *names) {
        const std::string path = m_folder + "/" + name;
        if (!Holds(path) || m_busy.contains(path))
            continue;
        if (const auto size = RoomTakenBy(path))
            Enter(path, *size);
    }

    m_reserves.clear();
    for (int channel = 1; channel <= std::ssize(m_kind.fileSize); ++channel)
        if (const auto size = WantsReserve(channel) ? RoomTakenBy(ReservePath(channel)) : std::nullopt)
            m_reserves[channel] = *size;
    return access(m_folder.c_str(), W_OK) == 0;
}

int64_t Shelf::RecordingSize() const {
    int64_t total = 0;
    for (const int64_t size : m_kind.fileSize)
        total += RoundUp(size);
    return std::max(total, m_clusterSize);
}

int64_t Shelf::UsedSize() const {
    int64_t total = 0;
    for (const auto& [path, file] : m_files)
        total += file.size;
    return total;
}

int64_t Shelf::ReserveSize() const {
    int64_t total = 0;
    for (const auto& [channel, size] : m_reserves)
        total += size;
    return total;
}

int Shelf::RecordingCount() const {
    std::set<int> indices;
    for (const auto& [path, file] : m_files)
        indices.insert(file.name.index);
    return static_cast<int>(indices.size());
}

std::optional<RecordFileName> Shelf::Latest() const {
    return m_files.empty() ? std::nullopt : std::optional(m_files.rbegin()->second.name);
}

bool Shelf::Holds(const std::string& path) const {
    const auto name = RecordFileName::Parse(path);
    return name && path == m_folder + "/" + std::string(BaseName(path)) &&
           (m_kind.mark.empty() || EqualsIgnoreCase(name->mark, m_kind.mark));
}

void Shelf::SetBusy(const std::string& path, bool busy) {
    if (busy)
        m_busy.insert(path);
    else
        m_busy.erase(path);
}

std::vector<std::string> Shelf::Unfinished() const {
    std::vector<std::string> paths;
    for (const auto& [path, file] : m_files)
        if (EqualsIgnoreCase(file.name.extension, kExtensionOpen) && !m_busy.contains(path))
            paths.push_back(path);
    return paths;
}

void Shelf::Open(const std::string& path) {
    const int channel = RecordFileName::Parse(path)->channel;
    Enter(path, RoundUp(FileSize(channel)));
    SetBusy(path, true);
    if (m_reserves.erase(channel))
        TakeReserve(channel, path);
}

// It is blanked while it still has the reserve's name: the power may go before anything new is written into it.
void Shelf::TakeReserve(int channel, const std::string& path) {
    const std::string reserve = ReservePath(channel);
    if (!Blank(reserve, FileSize(channel)) || !Rename(reserve, path))
        RemoveFile(reserve);
}

bool Shelf::Close(const std::string& path, const std::string& closedPath) {
    const bool renamed = path == closedPath || Rename(path, closedPath);
    SetBusy(path, false);
    m_files.erase(path);
    const std::string& now = renamed ? closedPath : path;
    if (const auto size = Holds(now) ? RoomTakenBy(now) : std::nullopt)
        Enter(now, *size);
    return renamed;
}

bool Shelf::Remove(const std::string& path) {
    SetBusy(path, false);
    m_files.erase(path);
    return RemoveFile(path);
}

std::vector<std::string> Shelf::RetireOldest(bool asReserve) {
    std::set<int> busyIndices;
    for (const std::string& path : m_busy)
        busyIndices.insert(RecordFileName::Parse(path)->index);

    std::vector<std::string> paths;
    std::optional<int> oldest;
    for (const auto& [path, file] : m_files)
        if (!busyIndices.contains(file.name.index) && file.name.index == oldest.value_or(file.name.index)) {
            oldest = file.name.index;
            paths.push_back(path);
        }

    for (const std::string& path : paths)
        if (asReserve && AdoptAsReserve(path, m_files.at(path).name.channel))
            m_files.erase(path);
        else
            Remove(path);
    return paths;
}

std::optional<int> Shelf::ChannelWithoutReserve() const {
    for (int channel = 1; channel <= std::ssize(m_kind.fileSize); ++channel)
        if (WantsReserve(channel))
            return channel;
    return std::nullopt;
}

bool Shelf::AdoptAsReserve(const std::string& path, int channel) {
    if (!WantsReserve(channel) || !Rename(path, ReservePath(channel)))
        return false;
    m_reserves[channel] = RoomTakenBy(ReservePath(channel)).value_or(0);
    return true;
}

bool Shelf::WantsReserve(int channel) const {
    return m_kind.useRename && FileSize(channel) > 0 && !m_reserves.contains(channel);
}

int64_t Shelf::FileSize(int channel) const {
    return channel >= 1 && channel <= std::ssize(m_kind.fileSize) ? m_kind.fileSize[channel - 1] : 0;
}

std::string Shelf::ReservePath(int channel) const {
    return Format(kReserveName, m_folder.c_str(), channel, kReadySerial);
}

std::string Shelf::DraftPath(int channel) const {
    return Format(kReserveName, m_folder.c_str(), channel, kDraftSerial);
}

std::optional<int64_t> Shelf::RoomTakenBy(const std::string& path) const {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return RoundUp(status.st_size);
}

int64_t Shelf::RoundUp(int64_t size) const { return (size + m_clusterSize - 1) / m_clusterSize * m_clusterSize; }

void Shelf::Enter(const std::string& path, int64_t size) {
    const RecordFileName name = *RecordFileName::Parse(path);
    m_lastIndex = std::max(m_lastIndex, name.index);
    m_files.insert_or_assign(path, File{name, size});
}
