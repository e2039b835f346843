/*
 * Reads a text file line by line on a worker thread and hands each line to a callback, whose
 * return value sets the pace. At the end of the file it is opened again, until Stop() is called or
 * an open fails.
 */
#include "controller/drv/file_replay.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "common/product.h"
#include "common/text.h"
#include "platform/os/file.h"

namespace {

constexpr size_t kShortestLine = 3, kLongestLine = 1023;
constexpr board::Duration kPauseAfterEmptyPass = 1s;

}  // namespace

void FileReplay::Start(const char* fileName, std::function<void()> opened, Play play) {
    const std::string path = Format("%s/%s", kCardConfigDir, fileName);
    if (!ExistsFile(path))
        return;
    m_log.Framed(kLogInfo, '-', 19, "Run Simulation Mode");
    // The lambda copies the path and both callbacks, because Start() returns while the thread
    // still needs them.
    if (m_worker.Start(fileName, [=, this] { Run(path, opened, play); }))
        m_log(kLogInfo, "simulation thread - create ok : pid - %d, tid - %ld\n", 0, m_worker.Handle());
    else
        m_log(kLogError, "simulation thread - create error:%d(%s)\n", errno, ErrorText());
}

void FileReplay::Stop() {
    if (!m_worker.IsRunning())
        return;
    m_worker.Stop();
    m_log(kLogVerbose, "simulation thread - destroy\n");
}

void FileReplay::Run(const std::string& path, const std::function<void()>& opened, const Play& play) const {
    for (bool first = true; m_worker.IsRunning(); first = false) {
        const char* opening = first ? "Open" : "Re-Open";
        // The pointer closes the file at the end of each pass. The e in the mode keeps child
        // processes from inheriting it.
        const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "re"), std::fclose);
        if (!file) {
            m_log(kLogError, "Simulation File(%s) %s Error:%d(%s)\n", path.c_str(), opening, errno, ErrorText());
            break;
        }
        m_log(kLogInfo, "Simulation File(%s) %s. Simulation Start.\n", path.c_str(), opening);
        if (first)
            opened();

        bool played = false;
        // A line of more than 1023 characters arrives in pieces, each handled as a line.
        for (char line[kLongestLine + 1]; m_worker.IsRunning() && std::fgets(line, sizeof line, file.get());) {
            // The length includes the line end: a bare CR LF is 2 and is skipped, one character
            // with CR LF is 3 and is played.
            if (std::strlen(line) >= kShortestLine) {
                played = true;
                m_worker.SleepFor(play(line));
            }
        }
        // Without this pause a file with no playable line would be reopened in a busy loop.
        if (!played)
            m_worker.SleepFor(kPauseAfterEmptyPass);
    }
    m_log(kLogVerbose, "end ongps debug Thread\n");
}
