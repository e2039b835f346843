/*
 * Copies a clip's text packets into one block of memory on opening, so counting is a division and
 * reading on is a step through that block.
 */
#include "platform/media/codec/user_data_reader.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include "platform/media/codec/demuxer.h"

UserDataReader ZRLUtil_UserDataOpen(const std::string& path, size_t recordSize) {
    UserDataReader reader{.recordSize = recordSize};
    auto file = media::Demuxer::Open(path);
    const AVStream* text = file ? file->KeepOnlyText() : nullptr;
    if (!text)
        return reader;
    // recordSize must not be zero. A packet that is not a whole number of records is left out
    // entirely, so the position lands exactly on the block's end.
    while (const auto packet = file->Read())
        if (packet->stream_index == text->index && packet->size % recordSize == 0)
            std::ranges::copy(std::as_bytes(std::span(packet->data, packet->size)), std::back_inserter(reader.records));
    return reader;
}

int ZRLUtil_UserDataCount(const UserDataReader& reader) { return reader.records.size() / reader.recordSize; }

Bytes ZRLUtil_UserDataReadNext(UserDataReader& reader) {
    if (reader.position == reader.records.size())
        return {};
    return Bytes(reader.records)
        .subspan(std::exchange(reader.position, reader.position + reader.recordSize), reader.recordSize);
}
