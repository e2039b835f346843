// The small files on the card with which service staff and test benches switch the camera into their modes.
#pragma once

#include <optional>
#include <string>
#include <vector>

// At every start of the application. A file that has gone switches its mode off again.
void AppConfigFileCheck();

// It lies on a card from the format until the recorder has laid its files out.
void AppFixedFileMarkerCreate();
void AppFixedFileMarkerRemove();
bool AppFixedFileMarkerExists();

// One that is present, with a value on each line.
class TriggerFile {
public:
    // A name in the CONFIG folder, or a whole path.
    static std::optional<TriggerFile> Find(std::string_view name);

    const char* path() const { return m_path.c_str(); }
    const std::vector<std::string>& lines() const { return m_lines; }
    std::string FirstLine() const { return m_lines.empty() ? "" : m_lines.front(); }

    // A missing or empty line gives `otherwise`, and one that is no number 0.
    int Number(size_t line, int otherwise) const;

private:
    std::string m_path;
    std::vector<std::string> m_lines;
};

// A row of a table of trigger files.
struct Trigger {
    const char* name;
    void (*present)(const TriggerFile&);
    void (*absent)() = [] {};
};

// Starts the automatic test that the file names.
void AppAutoTestStart(const TriggerFile& file);

// "0x00001A04" gives 0x1A; a text too short for that gives 0.
int ChipIdIn(std::string_view text);

// Seconds east of UTC, from a text such as "-03:30".
int GmtOffsetIn(std::string_view text);
