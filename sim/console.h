#pragma once

#include <filesystem>

#include "platform/board/fd.h"

namespace sim {

// What the programs print. It goes to a file, and is searched by `expect`.
class Console {
public:
    explicit Console(const std::filesystem::path& file);

    // For the programs to print to; and readable when they have.
    const board::Fd& Input() const { return m_pipe.writeEnd; }
    int fd() const { return m_pipe.readEnd.get(); }

    // Takes in what has been printed.
    void Drain();
    void AddLine(const std::string& line);

    // Whether the text was printed after the previous match; if so, it is the match from now on.
    bool Match(const std::string& text);

    // Whether the text was printed since the board was last powered on, before the previous match or after it. Two
    // programs that start side by side print in either order.
    bool Printed(const std::string& text) const;
    void MarkPowerOn();

    std::string Tail(size_t lines) const;

private:
    void Append(std::string_view text);

    board::Pipe m_pipe = board::Pipe::Make();
    board::Fd m_file;
    std::string m_text;
    size_t m_matchEnd = 0;
    size_t m_powerOn = 0;

    // How far the last text was looked for in vain.
    std::string m_wanted;
    size_t m_searched = 0;
};

}  // namespace sim
