/*
 * Builds the first play request from the command line. It starts from a request for normal speed
 * without zoom, then getopt walks the options: files go through AddFiles, numbers through a table
 * of letters and fields. Ranges are not checked here; Playback::Accept replaces a speed, picture
 * type or zoom step that is out of range.
 */
#include "player/options.h"

#include <unistd.h>

#include <sstream>

#include "common/record_file_name.h"
#include "common/text.h"
#include "player/playback.h"
#include "player/player_log.h"

namespace {

void PrintUsage() {
    const std::string rule(40, '-');
    Print(
        "%s\nUsage: ./dashreview [OPTION] [FILE]\n%s\n"
        "-h                   : help\n"
        "-f [FILE]            : play file path\n"
        "-s [%d(REW)~%d(FF)]  : play Speed\n"
        "-z [%d(1X)~%d(4X)]   : zoom Step\n"
        "-x [0~width]         : zoom offset x\n"
        "-y [0-height]        : zoom offset y\n"
        "-w [width]           : zoom source width\n"
        "-h [height]          : zoom source height\n"
        "-d [width]           : zoom dest width\n"
        "-e [height]          : zoom dest height\n"
        "-c [2,3]             : play channel. 2 - front, 3 - rear\n",
        rule.c_str(), rule.c_str(), -kMaxRequestSpeed, kMaxRequestSpeed, 0, kMaxZoomStep);
}

// Without a dot the path counts as video. The extension is compared without its dot.
bool IsStill(std::string_view path) {
    const size_t dot = path.rfind('.');
    return dot != path.npos && EqualsIgnoreCase(path.substr(dot + 1), kExtensionStill);
}

// Takes a list separated by commas and fills the free places in order, so a second -f adds to the
// first. Empty items are skipped: "a,,b" takes two places. Files beyond the last place are
// dropped.
void AddFiles(PlayRequest& request, const char* list) {
    std::istringstream items(list);
    for (std::string path; std::getline(items, path, ',');) {
        auto* free = std::ranges::find_if(request.filePath, &FixedText<64>::empty);
        if (path.empty() || free == std::end(request.filePath))
            continue;
        *free = path;
        // The first file decides the type for all of them, whichever was just added.
        request.playFileType = IsStill(request.filePath[0].str()) ? PLAY_FILE_STILL : PLAY_FILE_VIDEO;
        PlayerDebug(kLogInfo, "player filepath - %s, type:%d\n", free->str().c_str(), request.playFileType);
    }
}

}  // namespace

std::optional<PlayRequest> ParsePlayerOptions(int argc, char** argv) {
    PlayRequest request{.playSpeed = 1, .pipPos = 1, .pipType = PIP_TYPE_FRONT, .zoom = kUnzoomed};
    // `field` refers into `request`, so writing through a row changes the request itself.
    const struct Number {
        int letter;
        const char* name;
        int32_t& field;
    } numbers[] = {
        {'s', "playSpeed", request.playSpeed},   {'z', "zoom Step", request.zoom.zoomStep},
        {'x', "zoom OffsetX", request.zoom.x},   {'y', "zoom OffsetY", request.zoom.y},
        {'w', "zoom srcwidth", request.zoom.sw}, {'h', "zoom srcheight", request.zoom.sh},
        {'d', "zoom dstwidth", request.zoom.dw}, {'e', "zoom dstheight", request.zoom.dh},
        {'c', "pipType", request.pipType},
    };

    // The option t takes its argument but changes nothing. An unknown letter comes back as '?',
    // matches no row and is passed over.
    for (int letter; (letter = getopt(argc, argv, "Hf:s:z:x:y:w:h:d:e:c:t:")) != -1;) {
        if (letter == 'H') {
            PrintUsage();
            return std::nullopt;
        }
        if (letter == 'f')
            AddFiles(request, optarg);
        if (const Number* number = std::ranges::find(numbers, letter, &Number::letter); number != std::end(numbers)) {
            // Text that is not a number counts as 0.
            number->field = ParseInt(optarg).value_or(0);
            PlayerDebug(kLogInfo, "player %s - %d\n", number->name, number->field);
        }
    }
    return request;
}
