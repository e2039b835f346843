// The marker files in the card's CONFIG folder, which the controller reads once, at its start. A file that exists means
// "on", and some hold a decimal number on their first line.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct DebugState {
    bool isEnable = false;
    int index = -1;  // into the values; -1 for none

    bool operator==(const DebugState&) const = default;
};

struct DebugComponent {
    const char* strDebugName;
    const char* file;
    std::vector<int> values = {};

    // Files that come and go with this one, and files that only go.
    std::vector<const char*> companions = {}, leftovers = {};

    DebugState state = {};
    DebugState onCard = {};
    bool writeFailed = false;

    std::optional<int> Value() const;
};

// As the card has them.
std::vector<DebugComponent> ReadDebugComponents();

// Brings the card in line with a changed component. One that fails stays changed, so the next save tries again.
void WriteComponentFile(DebugComponent& component);

// Off, each of its values, off.
void RotationValue(DebugComponent& component);

// To standard error, whatever the log level.
[[gnu::format(printf, 4, 5)]] void PrintDebugLine(const char* kind, const char* function, int line, const char* format,
                                                  ...);
#define DEBUG_INFO(...) PrintDebugLine("INFO", __func__, __LINE__, __VA_ARGS__)
#define DEBUG_ERROR(...) PrintDebugLine("ERROR", __func__, __LINE__, __VA_ARGS__)
