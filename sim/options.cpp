/*
 * Turns the command line into Options in one pass from left to right. The helpers check each value
 * as it is met and throw Failure with a message for the user, so a bad size, speed or file stops
 * dashsim before a board is set up. A later option overwrites an earlier one of the same name,
 * while a second scenario is refused.
 */
#include "sim/options.h"

#include <cstdio>

#include "platform/board/sim/capture/source.h"
#include "sim/hardware/commands.h"

namespace fs = std::filesystem;

namespace sim {
namespace {

fs::path ExistingFile(const std::string& path) {
    if (!fs::is_regular_file(path))
        throw Failure(path + ": no such file");
    return fs::absolute(path);
}

// Refused here, or the board would start and record nothing from that camera.
fs::path PlayableVideo(const std::string& path) {
    fs::path file = ExistingFile(path);
    if (const std::string why = board::sim::WhyUnplayable(file); !why.empty())
        throw Failure(path + ": " + why);
    return file;
}

void ParsePicture(const std::string& text, Options& options) {
    int &width = options.pictureWidth, &height = options.pictureHeight;
    // Both sides are checked alike: 320x240 passes, 321x240 fails as odd and 32x240 as too small.
    const auto fits = [](int size) { return size >= 64 && size <= 4096 && size % 2 == 0; };
    if (std::sscanf(text.c_str(), "%5dx%5d", &width, &height) != 2 || !fits(width) || !fits(height))
        throw Failure("--picture takes even sizes from 64 to 4096, such as 320x240");
}

double ParseSpeed(const std::string& text) {
    const double speed = std::atof(text.c_str());
    // atof() gives 0 for text without a number, which the range refuses; the negated test also
    // refuses NaN, for which both comparisons are false.
    if (!(speed >= 0.01 && speed <= 1000))
        throw Failure("--speed takes a factor from 0.01 to 1000");
    return speed;
}

}  // namespace

const char kUsage[] =
    "dashsim [--dir DIR] [--headless] [--net] [--speed N] [--picture WxH]\n"
    "        [--front VIDEO] [--rear VIDEO] [--gps NMEA_FILE] [SCENARIO | -]\n";

Options ParseOptions(std::span<char*> arguments) {
    Options options;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string word = arguments[index];
        // Takes the next argument and moves the loop past it: for "--speed 4", index goes from 0
        // to 1, and the loop goes on at 2.
        const auto value = [&]() -> std::string {
            if (++index == arguments.size())
                throw Failure(word + " needs a value");
            return arguments[index];
        };
        if (word == "--dir")
            options.dir = value();
        else if (word == "--headless")
            options.headless = true;
        else if (word == "--net")
            options.net = true;
        else if (word == "--speed")
            options.speed = ParseSpeed(value());
        else if (word == "--picture")
            ParsePicture(value(), options);
        else if (word == "--front")
            options.front = PlayableVideo(value());
        else if (word == "--rear")
            options.rear = PlayableVideo(value());
        else if (word == "--gps")
            options.gps = ExistingFile(value());
        else if (word == "--help" || word == "-h")
            options.help = true;
        else if (options.scenario.empty() && (word == "-" || !word.starts_with('-')))
            options.scenario = word;
        else
            throw Failure("unexpected \"" + word + "\"; try --help");
    }
    // Done after the loop, so that the default "board" becomes absolute too.
    options.dir = fs::absolute(options.dir);
    return options;
}

}  // namespace sim
