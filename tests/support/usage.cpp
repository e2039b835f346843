// usage NAME: prints what the program of that name has used so far, for bench/harness.py.
#include <ctime>

#include "common/text.h"
#include "platform/board/clock.h"
#include "platform/os/file.h"
#include "platform/os/log.h"
#include "platform/os/process.h"

namespace {

// The newline in the search ties the name to the start of a line, so a longer name that merely
// ends in this one doesn't match. A file that can't be read, such as that of a thread that has
// just ended, counts as 0, and so does a missing field.
long Field(const std::string& statusFile, const std::string& name) {
    const std::string status = ReadFile(statusFile).value_or("");
    const size_t at = status.find("\n" + name + ":");
    return at == std::string::npos ? 0 : ParseInt(status.substr(at + name.size() + 2)).value_or(0);
}

double CpuSeconds(int pid) {
    clockid_t clock;
    timespec used{};
    // If the process has no clock to read, used stays zero and so does the result.
    if (clock_getcpuclockid(pid, &clock) == 0)
        clock_gettime(clock, &used);
    return used.tv_sec + used.tv_nsec / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    const int pid = argc == 2 ? AppIsRunning(argv[1]) : -1;
    if (pid < 0)
        return 1;
    const std::string process = Format("/proc/%d/", pid);
    const std::vector<std::string> threads = ListFolder(process + "task").value();
    long wakeUps = 0;
    // The kernel counts these switches for each thread on its own, so the sum covers the threads
    // alive now and loses those that have ended.
    for (const std::string& thread : threads)
        wakeUps += Field(process + "task/" + thread + "/status", "voluntary_ctxt_switches");

    Print("usage %s time=%.3f cpu=%.4f wakeups=%ld own_kb=%ld peak_kb=%ld threads=%zu descriptors=%zu\n", argv[1],
          std::chrono::duration<double>(board::Now().time_since_epoch()).count(), CpuSeconds(pid), wakeUps,
          Field(process + "status", "RssAnon"), Field(process + "status", "VmHWM"), threads.size(),
          ListFolder(process + "fd").value().size());
}
