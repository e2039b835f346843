// What the focusing station leaves on the card for lensaim.
#pragma once

#include <optional>
#include <string>

namespace bench {

inline constexpr char kApiFolder[] = "/mnt/mmc/apifile";

struct Tuning {
    int bitrate = 0, wdr = 0, noiseReduction = 0, deblock = 0;
};

// Reads config.ini, and gives eth0 the address that it names. Nothing unless it has a bit rate above 1 Mbit/s.
std::optional<Tuning> ApplyCardSettings();

// focus.txt. What it does not tell is empty.
struct FocusFile {
    std::string serverAddress;
    int serverPort = 0;
    std::string macAddress;

    static FocusFile Read();
};

}  // namespace bench
