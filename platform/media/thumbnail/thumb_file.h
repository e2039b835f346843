// Small pictures of recordings.
//
// They are decoded by another process, which lives as long as the handle. So the caller never carries FFmpeg's memory,
// and a file that crashes or hangs the decoder costs it one picture.
#pragma once

#include <vector>

#include "platform/board/child.h"
#include "platform/board/image.h"

inline constexpr int kThumbBytesPerPixel = 3;

struct ThumbPicture {
    board::Size size;
    int pos = 0;                    // seconds into the recording; the key frame before that is taken
    std::vector<std::byte> pixels;  // blue, green, red; row by row
};

// It is closed when it goes. One thread at a time.
class ThumbFile {
public:
    ThumbFile() = default;
    ~ThumbFile() { thumb_file_close(); }
    ThumbFile(const ThumbFile&) = delete;
    ThumbFile& operator=(const ThumbFile&) = delete;

    // Fills the picture's pixels, and opens the handle first if it has to.
    bool thumb_file_fetch(const std::string& path, ThumbPicture& picture);

private:
    bool thumb_file_open();
    void thumb_file_close();

    std::optional<board::Child> m_decoder;
    board::Fd m_socket;
};
