#include "controller/src/firmware_file.h"

#include <fcntl.h>
#include <regex.h>
#include <sys/stat.h>

#include <numeric>

#include "common/product.h"
#include "platform/board/fd.h"
#include "platform/os/file.h"

namespace {

// The board's start-up looks for the same names.
struct NameForm {
    const char* pattern;
    size_t length;
};
constexpr NameForm kNormalName{"K-58T_firmware_v[0-9].[0-9]{2}.dat", 24};
constexpr NameForm kKeepName{"K-58T_firmware_v[0-9].[0-9]{2}_keep.dat", 29};
constexpr char kNameInUse[] = "firmware.bin";

// An image is read whole before its partition is touched, so it has to fit in the memory.
constexpr uint32_t kImageMax = 128 << 20;

bool PatternMatch(const char* pattern, const std::string& name) {
    regex_t expression;
    if (regcomp(&expression, pattern, REG_EXTENDED | REG_ICASE | REG_NOSUB) != 0) {
        FWUpgradeDebug(kLogError, "PatternMatch regular expresstion fail  - %s\n", name.c_str());
        return false;
    }
    const bool match = regexec(&expression, name.c_str(), 0, nullptr, 0) == 0;
    regfree(&expression);
    FWUpgradeDebug(kLogTrace, "PatternMatch %s  - %s\n", match ? "success" : "not match", name.c_str());
    return match;
}

bool HasForm(const std::string& name, const NameForm& form) {
    return name.size() == form.length && PatternMatch(form.pattern, name);
}

bool IsFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string RenameForUse(const std::string& path, const std::string& folder) {
    const std::string renamed = folder + "/" + kNameInUse;
    const bool done = std::rename(path.c_str(), renamed.c_str()) == 0;
    FWUpgradeDebug(done ? kLogInfo : kLogError, "rename %s:%s\n", done ? "ok" : "error", renamed.c_str());
    sync_qzn();
    return done ? renamed : path;
}

struct Contents {
    FWUpgradeHeader header;
    std::string mark = std::string(kFirmwareMark.size(), '\0');
    uint8_t checksum = 0;
    uint8_t sum = 0;
};

constexpr int64_t kSmallestFile = sizeof(FWUpgradeHeader) + kFirmwareTrailerSize;

// A file that is too short to hold them has an empty header and no mark.
std::optional<Contents> ReadContents(const board::Fd& file, int64_t size) {
    Contents contents;
    if (size < kSmallestFile)
        return contents;
    if (!file.ReadAt(0, std::as_writable_bytes(std::span(&contents.header, 1))) ||
        !file.ReadAt(size - kFirmwareTrailerSize, std::as_writable_bytes(std::span(contents.mark))))
        return std::nullopt;

    constexpr int64_t kBlockSize = 1 << 20;
    std::vector<uint8_t> block;
    for (int64_t offset = 0; offset < size; offset += kBlockSize) {
        block.resize(std::min(kBlockSize, size - offset));
        if (!file.ReadAt(offset, std::as_writable_bytes(std::span(block))))
            return std::nullopt;
        contents.sum = std::accumulate(block.begin(), block.end(), contents.sum);
    }
    contents.checksum = block.back();
    return contents;
}

bool ImagesLieInside(const FWUpgradeHeader& header, int64_t fileSize) {
    return std::ranges::all_of(std::initializer_list{header.logo, header.uboot, header.kernel, header.rootfs,
                                                     header.boot0, header.env, header.mbr},
                               [&](FirmwareImage image) {
                                   const uint64_t end = uint64_t{image.offset} + image.size;
                                   return !image.IsPresent() ||
                                          (image.offset >= sizeof header && image.size <= kImageMax &&
                                           end + kFirmwareTrailerSize <= static_cast<uint64_t>(fileSize));
                               });
}

void Reject(const std::string& path) {
    FWUpgradeDebug(kLogError, "FWUpgradeFileAnalyze Fail.\n");
    if (RemoveFile(path))
        FWUpgradeDebug(kLogError, "FWUpgradeFileAnalyze %s file delete success.\n", path.c_str());
    else
        FWUpgradeDebug(kLogError, "FWUpgradeFileAnalyze %s file delete error:%d(%s)\n", path.c_str(), errno,
                       ErrorText());
    sync_qzn();
}

}  // namespace

std::optional<FirmwareFile> FWUpgradeFileFind(const std::string& folder) {
    for (const std::string& name : ListFolder(folder).value_or(std::vector<std::string>{})) {
        const std::string path = folder + "/" + name;
        if (name.starts_with('.') || IsFolder(path))
            continue;
        const bool normal = HasForm(name, kNormalName), keep = HasForm(name, kKeepName);
        FWUpgradeDebug(kLogInfo, "[%zu]file_name(%s), patternMatch(%d), dummyPatternMatch(%d)\n", name.size(),
                       name.c_str(), normal, keep);
        if (normal)
            return FirmwareFile{.path = RenameForUse(path, folder)};
        if (keep) {
            FWUpgradeDebug(kLogInfo, "don't remove firmware file:%s\n", path.c_str());
            return FirmwareFile{.path = path, .keep = true};
        }
    }
    return std::nullopt;
}

std::optional<FWUpgradeHeader> FWUpgradeFileAnalyze(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        FWUpgradeDebug(kLogError, "FWUpgradeFileAnalyze stat fail:%s, error:%d\n", path.c_str(), errno);
        return std::nullopt;
    }
    FWUpgradeDebug(kLogInfo, "FWUpgradeFileAnalyze %s - %lld\n", path.c_str(), static_cast<long long>(status.st_size));

    const board::Fd file = board::Fd::Open(path, O_RDONLY);
    if (!file) {
        FWUpgradeDebug(kLogError, "FWUpgradeFileAnalyze open fai:%s\n", path.c_str());
        return std::nullopt;
    }
    const auto contents = ReadContents(file, status.st_size);
    if (!contents) {
        FWUpgradeDebug(kLogError, "FWUpgradeFileAnalyze read fail:%s, error:%d\n", path.c_str(), errno);
        return std::nullopt;
    }

    const FWUpgradeHeader& header = contents->header;
    if (header.model.str() != kModel || contents->mark != kFirmwareMark || contents->sum != 0 ||
        !ImagesLieInside(header, status.st_size)) {
        Reject(path);
        return std::nullopt;
    }
    FWUpgradeDebug(kLogInfo, "FWUpgradeFileAnalyze OK(%s, %s, %02x)\n", header.model.str().c_str(),
                   header.version.str().c_str(), contents->checksum);
    return header;
}

std::optional<MemBlock> FWUpgradeImageRead(const std::string& path, FirmwareImage image) {
    const board::Fd file = board::Fd::Open(path, O_RDONLY);
    MemBlock bytes(image.size);
    return file && file.ReadAt(image.offset, bytes) ? std::optional(std::move(bytes)) : std::nullopt;
}
