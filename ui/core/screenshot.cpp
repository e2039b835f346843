#include "ui/core/screenshot.h"

#include <fcntl.h>

#include "common/calendar.h"
#include "common/text.h"
#include "platform/os/file.h"
#include "ui/core/context.h"
#include "ui/core/display.h"
#include "ui/core/raster.h"

namespace {

constexpr Pixel kMagenta = 0xff00ff;
constexpr int kBytesPerPixel = 3;
constexpr uint32_t kImageBytes = kPanelWidth * kPanelHeight * kBytesPerPixel;
static_assert(kPanelWidth * kBytesPerPixel % 4 == 0, "the rows would need padding");

struct BITMAPINFOHEADER {
    uint32_t biSize = sizeof(BITMAPINFOHEADER);
    int32_t biWidth = kPanelWidth, biHeight = kPanelHeight;
    uint16_t biPlanes = 1, biBitCount = 8 * kBytesPerPixel;
    uint32_t biCompression = 0, biSizeImage = kImageBytes;
    int32_t biXPelsPerMeter = 0, biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0, biClrImportant = 0;
};
RECORD_SIZE(BITMAPINFOHEADER, 40);

struct [[gnu::packed]] BITMAPFILEHEADER {
    static constexpr uint32_t kBothHeaders = 54;

    char bfType[2] = {'B', 'M'};
    uint32_t bfSize = kBothHeaders + kImageBytes;
    uint16_t bfReserved1 = 0, bfReserved2 = 0;
    uint32_t bfOffBits = kBothHeaders;
};
RECORD_SIZE(BITMAPFILEHEADER, 14);

// From the bottom row up: blue, green and red.
std::vector<std::byte> BitmapRows(std::span<const Pixel> screen) {
    std::vector<std::byte> bytes;
    bytes.reserve(kImageBytes);
    for (int y = kPanelHeight - 1; y >= 0; --y)
        for (const Pixel pixel : screen.subspan(y * kPanelWidth, kPanelWidth))
            std::ranges::copy(BytesOf(AlphaOf(pixel) ? pixel : kMagenta).first(kBytesPerPixel),
                              std::back_inserter(bytes));
    return bytes;
}

std::string PathForNow() {
    const board::Duration now = board::WallNow().time_since_epoch();
    const auto [year, month, day, hour, minute, second] = DateTime::From(board::LocalTime(now / 1s));
    return Format("%s/%04d%02d%02d-%02d%02d%02d-%03d.bmp", kScreenShotDir, year, month, day, hour, minute, second,
                  static_cast<int>(now % 1s / 1ms));
}

void LogHeaders(const BITMAPFILEHEADER& file, const BITMAPINFOHEADER& info) {
    if (!GuiDebug.Prints(kLogDebug))
        return;
    const auto field = [](const char* name, size_t headerSize, long long value) {
        GuiDebug(kLogDebug, "[ScreenShot] %-29s(%zu) : %lld\n", name, headerSize, value);
    };
    field("bmpFileHdr.bfType", sizeof file, file.bfType[0] | file.bfType[1] << 8);
    field("bmpFileHdr.bfSize", sizeof file, file.bfSize);
    field("bmpFileHdr.bfReserved1", sizeof file, file.bfReserved1);
    field("bmpFileHdr.bfReserved2", sizeof file, file.bfReserved2);
    field("bmpFileHdr.bfOffBits", sizeof file, file.bfOffBits);
    field("bmpInfoHdr.biSize", sizeof info, info.biSize);
    field("bmpInfoHdr.biWidth", sizeof info, info.biWidth);
    field("bmpInfoHdr.biHeight", sizeof info, info.biHeight);
    field("bmpInfoHdr.biPlanes", sizeof info, info.biPlanes);
    field("bmpInfoHdr.biBitCount", sizeof info, info.biBitCount);
    field("bmpInfoHdr.biCompression", sizeof info, info.biCompression);
    field("bmpInfoHdr.biSizeImage", sizeof info, info.biSizeImage);
    field("bmpInfoHdr.biXPelsPerMeter", sizeof info, info.biXPelsPerMeter);
    field("bmpInfoHdr.biYPelsPerMeter", sizeof info, info.biYPelsPerMeter);
    field("bmpInfoHdr.biClrUsed", sizeof info, info.biClrUsed);
    field("bmpInfoHdr.biClrImportant", sizeof info, info.biClrImportant);
}

bool Write(const board::Fd& file, const char* what, Bytes bytes) {
    const bool written = file.Write(bytes);
    if (!written)
        GuiDebug(kLogError, "[ScreenShot] %s write error:%d(%s)\n", what, errno, ErrorText());
    return written;
}

}  // namespace

bool ScreenShot() {
    if (!ExistsFile(kScreenShotDir)) {
        Print("[ScreenShot] %s folder is not found.\n", kScreenShotDir);
        return false;
    }

    // There is none unless the frame buffer has 32 bits a pixel.
    const std::span<const Pixel> screen = GuiDisplayPixels();
    if (screen.empty()) {
        GuiDebug(kLogError, "[ScreenShot] Surface buffer is NULL. Can't save.\n");
        return false;
    }
    Print("[ScreenShot] Screen Info - width:%d, height:%d, bpp:%zu bytes, padding:0\n", kPanelWidth, kPanelHeight,
          sizeof(Pixel));

    const BITMAPFILEHEADER fileHeader;
    const BITMAPINFOHEADER infoHeader;
    LogHeaders(fileHeader, infoHeader);

    const std::string path = PathForNow();
    const board::Fd file = board::Fd::Open(path, O_WRONLY | O_CREAT | O_TRUNC | O_SYNC, 0666);
    if (!file) {
        GuiDebug(kLogError, "[ScreenShot] Can't create bmp file - %s. Error:%d(%s)\n", path.c_str(), errno,
                 ErrorText());
        return false;
    }
    if (!Write(file, "BITMAPFILEHEADER", BytesOf(fileHeader)) ||
        !Write(file, "BITMAPINFOHEADER", BytesOf(infoHeader)) || !Write(file, "image data", BitmapRows(screen)))
        return false;
    GuiDebug(kLogInfo, "[ScreenShot] Screenshot save ok. filename - %s\n", path.c_str());
    return true;
}
