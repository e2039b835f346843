#include "common/avi_check.h"

#include <vector>

namespace {

constexpr int kMaxChunksBeforeMedia = 16;
constexpr size_t kReadSize = 64 << 10;

struct Extent {
    int64_t offset, size;
};

// The chunks of the movi list.
std::optional<Extent> FindMedia(const FileReader& read) {
    int64_t offset = sizeof(RiffListHeader);
    for (int i = 0; i < kMaxChunksBeforeMedia; ++i) {
        const auto chunk = ReadRecord<RiffListHeader>(read, offset);
        if (!chunk)
            break;
        if (chunk->id == "LIST" && chunk->type == "movi")
            return Extent{offset + int64_t{sizeof *chunk}, int64_t{chunk->size} - int64_t{sizeof chunk->type}};
        offset += RiffChunkSpan(chunk->size);
    }
    return std::nullopt;
}

std::optional<Sha256::Digest> DigestOf(const FileReader& read, Extent extent) {
    Sha256 sha;
    std::vector<std::byte> buffer(kReadSize);
    for (int64_t done = 0; done < extent.size; done += kReadSize) {
        const auto piece = std::span(buffer).first(std::min<int64_t>(kReadSize, extent.size - done));
        if (!read(extent.offset + done, piece))
            return std::nullopt;
        sha.Add(piece);
    }
    return sha.Finish();
}

}  // namespace

bool IsGoodAvi(const FileReader& read, std::string_view path) {
    const auto riff = ReadRecord<RiffListHeader>(read, 0);
    if (!riff || !riff->id.IsIgnoringCase("RIFF") || !riff->type.IsIgnoringCase("AVI "))
        return false;
    const auto trailer = ReadRecord<AviTrailer>(read, AviTrailerOffset(riff->size));
    return trailer && trailer->header.id.IsIgnoringCase("JUNK") && AviTrailerNames(trailer->path.str(), path);
}

AviIntegrity CheckAviDigest(const FileReader& read) {
    const auto media = FindMedia(read);
    if (!media)
        return AviIntegrity::NoDigest;

    const AviDigestChunk blank;
    const auto stored =
        ReadRecord<AviDigestChunk>(read, media->offset - int64_t{sizeof(RiffListHeader) + sizeof blank});
    if (!stored || stored->header.id != blank.header.id || stored->header.size != blank.header.size ||
        stored->digest == blank.digest)
        return AviIntegrity::NoDigest;
    return DigestOf(read, *media) == stored->digest ? AviIntegrity::Intact : AviIntegrity::Altered;
}
