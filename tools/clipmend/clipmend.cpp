/*
 * Reads the command line, opens the recording for reading and writing, copies it if a backup is
 * asked for, and passes it to the MP4 or the AVI repair. Both work on the same open file,
 * described by one Clip. The backup must be complete before the repair starts, because the repair
 * changes the recording in place. The exit status combines the repair's result with that of a last
 * sync.
 */
#include "tools/clipmend/clipmend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/text.h"
#include "platform/os/log.h"
#include "tools/clipmend/avi_repair.h"
#include "tools/clipmend/mp4/recover_mp4.h"

namespace {

constexpr size_t kMaxBackupPath = 511;
constexpr size_t kCopyBlock = 256 << 10;

struct Options {
    std::string path;
    std::optional<std::string> backup;
    bool testOnly = false;
    bool cutTail = false;
};

// The number of words decides the form, and a flag is looked for only among three. A second word
// that is not a number reads as 0, which means a normal repair and not a test.
std::optional<Options> ParseOptions(const std::vector<std::string>& words) {
    if (words.size() == 1)
        return Options{.path = words[0]};
    if (words.size() == 2)
        return Options{.path = words[0], .testOnly = std::atoi(words[1].c_str()) != 0};
    if (words.size() == 3 && words[0] == "-b")
        return Options{.path = words[2], .backup = words[1]};
    if (words.size() == 3 && words[0] == "-j")
        return Options{.path = words[2], .cutTail = true};
    return std::nullopt;
}

void PrintUsage() {
    Print(
        "clipmend (%s)\n"
        "  Support backup and test mode\n"
        "Usage: \n"
        "  Normal : clipmend <filename>\n"
        "  Test : clipmend <filename> 1\n"
        "  Backup : clipmend -b <backup> <filename>\n",
        __DATE__);
}

// Device and inode together identify a file, so a hard link or a symbolic link to the recording is
// recognised as well.
bool IsSameFile(const board::Fd& a, const board::Fd& b) {
    struct stat first {
    }, second{};
    fstat(a.get(), &first);
    fstat(b.get(), &second);
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool Backup(const Clip& clip, const std::string& path) {
    if (path.size() > kMaxBackupPath)
        return false;

    // Emptied only once it is known not to be the recording under another name.
    const board::Fd copy = board::Fd::Open(path, O_WRONLY | O_CREAT);
    if (!copy || IsSameFile(copy, clip.file) || ftruncate(copy.get(), 0) != 0)
        return false;

    std::vector<std::byte> block(kCopyBlock);
    ptrdiff_t count;
    while ((count = clip.file.Read(block)) > 0)
        if (!copy.Write(std::span(block).first(count)))
            return false;
    // A count of 0 is the end of the file, a negative one a failed read. The sync puts the copy on
    // storage before the original is touched.
    return count == 0 && fsync(copy.get()) == 0;
}

}  // namespace

int RunClipmend(const std::vector<std::string>& arguments) {
    const auto options = ParseOptions(arguments);
    if (!options) {
        PrintUsage();
        return EXIT_SUCCESS;
    }
    if (options->cutTail)
        Print("Do not fill junk on eos\n");

    const char* path = options->path.c_str();
    Print("input : %s\n", path);
    Clip clip{.path = path, .testOnly = options->testOnly, .cutTail = options->cutTail};
    if (clip.file = board::Fd::Open(path, O_RDWR); !clip.file) {
        Print("Could not open %s for input/output (errno %d: %s)\n", path, errno, ErrorText());
        return EXIT_FAILURE;
    }
    // Taken before any repair, as the AVI repair measures the leftover tail against it.
    clip.size = clip.file.Size().value_or(0);
    if (options->backup && !Backup(clip, *options->backup)) {
        Print("Could not copy from %s to %s\n", path, options->backup->c_str());
        return EXIT_FAILURE;
    }

    // Whatever is not an MP4 goes to the AVI repair, which itself turns away other kinds of file.
    const bool sound = IsMp4(clip) ? RecoverMp4(clip) : RepairAvi(clip);
    // Runs after a failed repair too, and covers the AVI repair's last write, which comes after
    // its own sync.
    const bool synced = clip.Sync();
    Print("fsync done. recovery finished.\n");
    if (sound && synced)
        return EXIT_SUCCESS;
    Print(YELLOW "RECOVERY FAILED" PLAIN "\n");
    return EXIT_FAILURE;
}
