#include "common/avi_layout.h"

#include <cctype>

#include "common/product.h"
#include "common/text.h"

namespace {

constexpr std::string_view kMediaSuffix[] = {"dc", "wb", "tx"};  // by AviMedia
constexpr size_t kExtensionLength = 4;                           // ".avi"
constexpr size_t kDriveLength = 3;                               // "E:/"

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)); }

std::string PathOnCard(std::string_view path) {
    const std::string name(RecordingName(path));
    std::string folder(path.substr(0, path.size() - name.size()));
    folder.erase(0, kDriveLength);
    std::ranges::replace(folder, '\\', '/');

    // The name is what counts, so it is the folder that gives way.
    const std::string card = std::string(kCardDir) + "/";
    const bool fits = card.size() + folder.size() + name.size() < sizeof(AviTrailer::path);
    return card + (fits ? folder : "") + name;
}

}  // namespace

bool FourCC::IsIgnoringCase(FourCC other) const {
    return EqualsIgnoreCase({chars, sizeof chars}, {other.chars, sizeof other.chars});
}

std::optional<AviChunkName> AviChunkName::Of(const RiffChunkHeader& header) {
    const char* id = header.id.chars;
    const auto* suffix = std::ranges::find(kMediaSuffix, std::string_view(id + 2, 2));
    if (suffix == std::end(kMediaSuffix) || !IsDigit(id[0]) || !IsDigit(id[1]))
        return std::nullopt;

    const int stream = (id[0] - '0') * 10 + (id[1] - '0');
    if (stream > kAviLastStream || header.size == 0 || header.size > kAviMaxChunkSize)
        return std::nullopt;
    return AviChunkName{stream, static_cast<AviMedia>(suffix - kMediaSuffix)};
}

FourCC AviChunkName::id() const {
    const std::string_view suffix = kMediaSuffix[static_cast<int>(media)];
    const char text[] = {static_cast<char>('0' + stream / 10), static_cast<char>('0' + stream % 10), suffix[0],
                         suffix[1], '\0'};
    return text;
}

bool IsAviKeyFrame(Bytes frame) {
    constexpr uint8_t kStarts[][kAviKeyFrameProbe] = {{0, 0, 0, 1, 0x67}, {0, 0, 0, 1, 0x40}};
    return frame.size() >= kAviKeyFrameProbe && std::ranges::any_of(kStarts, [&](const auto& start) {
               return std::memcmp(frame.data(), start, sizeof start) == 0;
           });
}

AviIndexEntry AviIndexEntry::For(AviChunkName name, uint32_t offset, uint32_t size, Bytes data) {
    const bool key = name.media != AviMedia::Video || IsAviKeyFrame(data);
    return {.id = name.id(), .flags = key ? kKeyFrame : 0, .offset = offset, .size = size};
}

AviTrailer AviTrailer::For(std::string_view path) {
    AviTrailer trailer;
    trailer.path = IsCardPath(path) ? std::string(path) : PathOnCard(path);
    return trailer;
}

void AviTrailer::MarkRepaired() { std::memcpy(repairMark, "repair", sizeof repairMark); }

bool IsCardPath(std::string_view path) { return path.starts_with(kCardDir); }

std::string_view RecordingName(std::string_view path) {
    const bool hasSlash = path.find('/') != std::string_view::npos;
    return path.substr(path.rfind(hasSlash ? '/' : '\\') + 1);
}

bool AviTrailerNames(std::string_view text, std::string_view path) {
    if (!IsCardPath(path)) {
        if (text.find('/') == std::string_view::npos)
            return false;
        text = BaseName(text);
        path = RecordingName(path);
    }
    path.remove_suffix(std::min(path.size(), kExtensionLength));
    return text.starts_with(path);
}
