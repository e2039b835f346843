// card_writer PATH: syncs "old old", writes over and beyond it without a sync, and ends.
#include "platform/board/card.h"

int main(int, char** argv) {
    const auto bytes = [](std::string_view text) { return std::as_bytes(std::span(text)); };
    board::CardFile file = board::CardFile::Open(argv[1]);
    return !(file.WriteAt(0, bytes("old old")) && file.Sync() && file.WriteAt(4, bytes("new new")));
}
