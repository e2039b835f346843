// sdbudget: writes onto the card what it can hold, for every bitrate class and every way to share it out.
#include <cstdio>

#include "common/product.h"
#include "platform/board/card.h"
#include "platform/board/system.h"
#include "platform/os/file.h"
#include "tools/sdbudget/budget.h"

namespace {

constexpr char kReportPath[] = "/mnt/mmc/sd_file_count_info.csv";

std::optional<uint64_t> GetStorageSize(const std::string& path) {
    if (const auto disk = board::StatDisk(path))
        return disk->blockSize * disk->blocks;
    std::fputs("Failed!\n", stderr);
    return std::nullopt;
}

}  // namespace

int main() {
    board::Require();
    if (!IsSystemSettingLoad())
        SettingLoad();

    const auto cardSize = GetStorageSize(kCardDir);
    if (!cardSize) {
        std::fputs("GetStorageSize is failed!\n", stderr);
        return EXIT_FAILURE;
    }

    const bool written = write_file(kReportPath, BudgetReport(*cardSize));
    if (!written)
        std::fputs("write_file is failed!\n", stderr);
    sync_qzn();
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
