/*
 * Collects what the programs print through pipes, writes all of it to a file, and keeps the recent
 * part in memory for searching. Drain moves the waiting bytes to both places, and Match and
 * Printed see only what has been drained. `m_matchEnd`, `m_powerOn` and `m_searched` are offsets
 * into that text and have to move with it when its front is cut.
 */
#include "sim/console.h"

#include <fcntl.h>

#include "sim/hardware/commands.h"

namespace sim {
namespace {

constexpr size_t kRemembered = 16 << 20;
constexpr int kPipeSize = 1 << 20;

void MakeReadable(const board::Pipe& pipe) {
    // Take reads until nothing is left, and on a blocking pipe that last read would hang.
    fcntl(pipe.readEnd.get(), F_SETFL, O_NONBLOCK);
    fcntl(pipe.readEnd.get(), F_SETPIPE_SZ, kPipeSize);
}

}  // namespace

Console::Console(const std::filesystem::path& file, std::ostream* terminal)
    : m_answers(terminal ? std::optional(board::Pipe::Make()) : std::nullopt),
      m_terminal(terminal),
      m_file(board::Fd::Open(file, O_WRONLY | O_CREAT | O_TRUNC)) {
    if (!m_file)
        throw Failure("cannot write " + file.string());
    MakeReadable(m_pipe);
    if (m_answers)
        MakeReadable(*m_answers);
}

void Console::Drain() {
    Take(m_pipe.readEnd, false);
    if (m_answers)
        Take(m_answers->readEnd, true);
}

void Console::Take(const board::Fd& from, bool answers) {
    char block[16384];
    for (ptrdiff_t count; (count = from.Read(std::as_writable_bytes(std::span(block)))) > 0;) {
        Append({block, static_cast<size_t>(count)});
        if (answers)
            Show({block, static_cast<size_t>(count)});
    }
}

void Console::AddLine(const std::string& line) {
    // What was printed earlier must come before this line in the text.
    Drain();
    Append(line + "\n");
}

void Console::AddAnswer(const std::string& line) {
    AddLine(line);
    Show(line + "\n");
}

void Console::Show(std::string_view text) {
    if (m_terminal)
        m_terminal->write(text.data(), static_cast<std::streamsize>(text.size())).flush();
}

void Console::Append(std::string_view text) {
    m_file.Write(text);
    m_text += text;
    // Above 32 MiB the oldest 16 MiB go at once, so the costly erase is rare. An offset inside the
    // cut part becomes 0.
    if (m_text.size() > 2 * kRemembered) {
        m_text.erase(0, kRemembered);
        m_matchEnd -= std::min(m_matchEnd, kRemembered);
        m_powerOn -= std::min(m_powerOn, kRemembered);
        m_searched = 0;
    }
}

bool Console::Match(const std::string& text) {
    if (std::exchange(m_wanted, text) != text)
        m_searched = 0;
    const size_t at = m_text.find(text, std::max(m_matchEnd, m_searched));
    if (at == std::string::npos) {
        // The end of the text is searched again, as the wanted words may arrive in two pieces: at
        // 100 characters, a wait for "ready" resumes at 95.
        m_searched = m_text.size() - std::min(m_text.size(), text.size());
        return false;
    }
    m_matchEnd = at + text.size();
    return true;
}

bool Console::Printed(const std::string& text) const { return m_text.find(text, m_powerOn) != std::string::npos; }

void Console::MarkPowerOn() {
    Drain();
    m_powerOn = m_text.size();
}

std::string Console::Tail(size_t lines) const {
    size_t start = m_text.size();
    // The newline that ends the last line is counted too, so for 2 lines the scan stops at the
    // third from the end. An unfinished last line comes on top of `lines`.
    for (size_t found = 0; start > 0; --start)
        if (m_text[start - 1] == '\n' && found++ == lines)
            break;
    return m_text.substr(start);
}

}  // namespace sim
