#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include "platform/board/fd.h"

namespace sim {

// What the programs print. It goes to a file, and is searched by `expect`. With a terminal, what answers a command is
// shown there as well: what a program that is run prints, its exit status, and such lines as that of `leds`.
class Console {
public:
    // `terminal` may be null.
    Console(const std::filesystem::path& file, std::ostream* terminal);

    // For the programs to print to; and readable when they have.
    const board::Fd& Input() const { return m_pipe.writeEnd; }
    int fd() const { return m_pipe.readEnd.get(); }

    // For a program that is run, and its exit status. Without a terminal it is Input(), and the answers keep their
    // place among the other lines; with one, it is readable apart.
    const board::Fd& AnswerInput() const { return m_answers ? m_answers->writeEnd : Input(); }
    int answerFd() const { return m_answers ? m_answers->readEnd.get() : -1; }

    // Takes in what has been printed.
    void Drain();
    void AddLine(const std::string& line);
    void AddAnswer(const std::string& line);

    // Whether the text was printed after the previous match; if so, it is the match from now on.
    bool Match(const std::string& text);

    // Whether the text was printed since the board was last powered on, before the previous match or after it. Two
    // programs that start side by side print in either order.
    bool Printed(const std::string& text) const;
    void MarkPowerOn();

    std::string Tail(size_t lines) const;

private:
    void Take(const board::Fd& from, bool answers);
    void Append(std::string_view text);
    void Show(std::string_view text);

    board::Pipe m_pipe = board::Pipe::Make();
    std::optional<board::Pipe> m_answers;
    std::ostream* const m_terminal;
    board::Fd m_file;
    std::string m_text;
    size_t m_matchEnd = 0;
    size_t m_powerOn = 0;

    // How far the last text was looked for in vain.
    std::string m_wanted;
    size_t m_searched = 0;
};

}  // namespace sim
