#pragma once

#include "platform/os/log.h"
#include "platform/os/worker.h"

// Plays a file of the card's CONFIG folder in place of a serial port, over and over, on a thread of its own.
// Its owner starts and stops it.
class FileReplay {
public:
    explicit FileReplay(const Logger& log) : m_log(log) {}

    // `opened` runs on the thread before the first line. `play` takes a line with its end, and tells how long to wait.
    // Nothing happens when there is no such file.
    using Play = std::function<board::Duration(const std::string& line)>;
    void Start(const char* fileName, std::function<void()> opened, Play play);
    void Stop();

    // For `play`. False when the replay is being stopped.
    bool SleepFor(board::Duration duration) const { return m_worker.SleepFor(duration); }

private:
    void Run(const std::string& path, const std::function<void()>& opened, const Play& play) const;

    const Logger& m_log;
    Worker m_worker;
};
