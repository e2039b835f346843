/*
 * Keeps one picture per slot in memory and copies it, whole or in part, into a frame. ThumbInit()
 * allocates the slots, GetThumbList() fills one from a recording and notes the path, and the copy
 * functions then read it by index. The noted path spares a second read of the same recording.
 * ThumbReset() forgets the paths but keeps the pictures.
 */
#include "ui/core/thumbnails.h"

#include "common/record_file_name.h"
#include "platform/media/thumbnail/thumb_file.h"
#include "platform/os/log.h"

namespace {

constexpr const char* kTimelapseMarks[] = {kMarkDriveTimelapse, kMarkParkTimelapse};
// One of these goes into picture.pos before the fetch: 2 for a path with a timelapse mark, 4 for
// the others.
constexpr int kPictureSecond = 4, kTimelapsePictureSecond = 2;

struct ThumbEntry {
    ThumbPicture picture;
    // Unset before the first fetch and after ThumbReset(). The copy functions do not look at it,
    // so a slot without a path still gives its last picture.
    std::optional<std::string> path;
};

struct ThumbCache {
    const Logger debug{"[THUMB] ", "BB_DEBUG_THUMB"};
    std::vector<ThumbEntry> slots;
    ThumbFile library;
};

std::unique_ptr<ThumbCache> thumlibst;

// Null without a cache and for an index outside the slots; Copy() relies on this for both cases.
ThumbEntry* FindSlot(int index) {
    return thumlibst && index >= 0 && index < std::ssize(thumlibst->slots) ? &thumlibst->slots[index] : nullptr;
}

bool ThumbCheckFile(const std::string& path) {
    const Logger& debug = thumlibst->debug;
    debug(kLogDebug, "ThumbCheckFile : path(%s)\n", path.c_str());
    // The mark may stand anywhere in the path, the directories included. The search ends at the
    // first mark found.
    const bool timelapse = std::ranges::any_of(kTimelapseMarks, [&](const char* mark) {
        debug(kLogDebug, "ThumbCheckFile : key word(%s)\n", mark);
        return path.find(mark) != std::string::npos;
    });
    debug(kLogDebug, "ThumbCheckFile : ret(%d)\n", timelapse);
    return timelapse;
}

void Fetch(ThumbEntry& slot, int index, const std::string& path) {
    const Logger& debug = thumlibst->debug;
    slot.picture.pos = ThumbCheckFile(path) ? kTimelapsePictureSecond : kPictureSecond;
    debug(kLogDebug, "GetThumbList set pos(%d).\n", slot.picture.pos);
    if (thumlibst->library.thumb_file_fetch(path, slot.picture)) {
        debug(kLogInfo, "GetThumbList OK. index:%d, path:%s\n", index, path.c_str());
    } else {
        debug(kLogError, "GetThumbList Error. index:%d, path:%s\n", index, path.c_str());
        // Otherwise the slot could go on showing the recording it held before.
        std::ranges::fill(slot.picture.pixels, std::byte{0});
    }
    // Noted after a failure too, so an unreadable recording is not read again at each call.
    // ThumbReset(), or another path in the slot, makes room for a new try.
    slot.path = path;
}

// Tests two opposite corners. The far one is the last pixel inside, hence the - 1: a width of 10
// at x 20 ends at 29.
bool Holds(const GuiRect& outer, const GuiRect& inner) {
    return GuiRectContains(outer, inner.x, inner.y) &&
           GuiRectContains(outer, inner.x + inner.width - 1, inner.y + inner.height - 1);
}

void Copy(const char* name, GuiImage& frame, GuiPoint at, std::optional<GuiRect> crop, int index) {
    const ThumbEntry* slot = FindSlot(index);
    if (!slot)
        return;
    const GuiRect whole{0, 0, slot->picture.size.width, slot->picture.size.height};
    const GuiRect part = crop.value_or(whole);
    // The loop below works out its offsets unchecked, so the part must lie within the picture and
    // its target within the frame.
    if (!Holds(whole, part) || !Holds(frame.Bounds(), {at.x, at.y, part.width, part.height}))
        return;

    const auto log = [&](const char* stage) {
        thumlibst->debug(
            kLogDebug,
            "%s %s. fbWidth:%d, fbHeight:%d, fbBpp:%zu, fbX:%d, fbY:%d, width:%d, height:%d, bpp:%d, index:%d\n", name,
            stage, frame.width, frame.height, sizeof(Pixel), at.x, at.y, whole.width, whole.height, kThumbBytesPerPixel,
            index);
    };
    log("Start");
    // Goes pixel by pixel, as only kThumbBytesPerPixel bytes of each frame pixel are written. In a
    // picture 160 wide, a part at x 10, y 5 starts at pixel 5 * 160 + 10 = 810.
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x)
            std::memcpy(&frame.At(at.x + x, at.y + y),
                        &slot->picture.pixels[((part.y + y) * whole.width + part.x + x) * kThumbBytesPerPixel],
                        kThumbBytesPerPixel);
    log("End");
}

}  // namespace

void ThumbInit(int total, int width, int height) {
    if (thumlibst)
        return thumlibst->debug(kLogError, "ThumbInit. Already thumlibst is initialized.\n");
    const int size = width * height * kThumbBytesPerPixel;
    thumlibst = std::make_unique<ThumbCache>();
    // Each slot gets its own copy of the zeroed buffer, so one that was never filled copies as
    // black.
    thumlibst->slots.assign(total, {.picture = {.size = {width, height}, .pixels = std::vector<std::byte>(size)}});
    thumlibst->debug(kLogInfo, "ThumbInit. total:%d, width:%d, height:%d, size:%d\n", total, width, height, size);
}

void ThumbDeInit() { thumlibst.reset(); }

void ThumbReset() {
    if (thumlibst)
        for (ThumbEntry& slot : thumlibst->slots)
            slot.path.reset();
}

bool GetThumbList(int index, const std::string& path) {
    if (!thumlibst)
        return false;
    const Logger& debug = thumlibst->debug;
    ThumbEntry* slot = FindSlot(index);
    if (!slot || path.empty()) {
        debug(kLogInfo, "GetThumbList Error. index:%d, path:(%s)\n", index, path.c_str());
        return false;
    }
    debug(kLogDebug, "GetThumbList Start. index:%d, path:%s\n", index, path.c_str());
    // An unset path differs from every string, so a forgotten slot is always fetched.
    if (slot->path != path)
        Fetch(*slot, index, path);
    debug(kLogDebug, "GetThumbList End. thumbStatus:1\n");
    // True for an unreadable recording as well. False is left for a missing cache, an index out of
    // range and an empty path.
    return true;
}

void CopyThumb2FB(GuiImage& frame, GuiPoint at, int index) { Copy(__func__, frame, at, std::nullopt, index); }

void CropThumb2FB(GuiImage& frame, GuiPoint at, const GuiRect& part, int index) {
    Copy(__func__, frame, at, part, index);
}
