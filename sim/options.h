#pragma once

#include <filesystem>
#include <span>

namespace sim {

struct Options {
    std::filesystem::path dir = "board";
    bool headless = false;
    bool net = false;
    double speed = 1;
    int pictureWidth = 0, pictureHeight = 0;
    std::filesystem::path front, rear, gps;
    std::string scenario;  // "-" is standard input; empty, the terminal
    bool help = false;
};

extern const char kUsage[];

// Throws Failure.
Options ParseOptions(std::span<char*> arguments);

}  // namespace sim
