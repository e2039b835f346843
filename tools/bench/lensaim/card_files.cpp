#include "tools/bench/lensaim/card_files.h"

#include <arpa/inet.h>

#include "common/text.h"
#include "platform/board/network.h"
#include "platform/os/file.h"
#include "platform/os/ini.h"
#include "platform/os/log.h"

namespace bench {
namespace {

// The last one holds, whatever its case.
std::optional<std::string> ValueOf(const IniFile& file, std::string_view key) {
    std::optional<std::string> value;
    for (const IniLine& line : file.lines())
        if (line.value && EqualsIgnoreCase(line.key, key))
            value = line.value;
    return value;
}

// Without leading zeros, which ifconfig would take for octal.
bool IsDottedAddress(const std::string& text) {
    in_addr address;
    return text.find('\0') == text.npos && inet_pton(AF_INET, text.c_str(), &address) == 1;
}

void SetAddress(const std::string& address) {
    constexpr char kInterface[] = "eth0";
    Print("\nNETWORK SETTING!\n  IP  : %s\n", address.c_str());
    if (!IsDottedAddress(address))
        return Print("  not an IPv4 address\n");
    Print("  CMD : ifconfig %s %s up\n", kInterface, address.c_str());
    board::SetNetworkAddress(kInterface, address);
}

}  // namespace

std::optional<Tuning> ApplyCardSettings() {
    constexpr int kUnset = -1, kDeblockUnset = -10, kLeastBitrate = 1'000'000;
    const auto file = ZRLUtil_INIOpen(std::string(kApiFolder) + "/config.ini");
    if (!file)
        return std::nullopt;
    if (const auto address = ValueOf(*file, "ipaddress"))
        SetAddress(*address);

    const auto number = [&](const char* key, int unset) {
        return std::max(ParseInt(ValueOf(*file, key).value_or("")).value_or(unset), unset);
    };
    const Tuning read{number("bitrate", kUnset), number("Cam0_HDR", kUnset), number("3dnr_level", kUnset),
                      number("deblock", kDeblockUnset)};
    Print("\nCUSTOM CAP+ISP+ENC SETTING!\n  BITRATE : %u\n  HDR     : %u\n  3DNR_LV : %u\n  DEBLOCK : %d\n\n",
          read.bitrate, read.wdr, read.noiseReduction, read.deblock);
    if (read.bitrate <= kLeastBitrate)
        return std::nullopt;
    return Tuning{read.bitrate, std::max(read.wdr, 0), std::max(read.noiseReduction, 0),
                  read.deblock == kDeblockUnset ? 0 : read.deblock};
}

FocusFile FocusFile::Read() {
    constexpr size_t kShortestLine = 7, kLongestAddress = 30, kMacLength = 17;
    std::vector<std::string> lines = SplitLines(ReadFile("/mnt/mmc/focus.txt").value_or(""));
    lines.resize(2);
    const std::string &server = lines[0], &mac = lines[1];

    FocusFile file;
    if (server.size() >= kShortestLine) {
        Print("str(%s) data(%s)\n", server.c_str(), server.c_str());
        if (const size_t colon = server.find(':'); colon > 0 && colon < server.size() - 1) {
            const std::string port = server.substr(colon + 1);
            file.serverAddress = server.substr(0, std::min(colon, kLongestAddress));
            file.serverPort = ParseInt(port).value_or(0);
            Print("server addr(%s) port(%s)\n", file.serverAddress.c_str(), port.c_str());
        }
    }
    if (mac.size() >= kShortestLine) {
        file.macAddress = mac.substr(0, kMacLength);
        Print("mac addr(%s)\n", file.macAddress.c_str());
    }
    return file;
}

}  // namespace bench
