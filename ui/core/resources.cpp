#include "ui/core/resources.h"

#include "common/text.h"
#include "platform/os/log.h"

namespace {

constexpr board::Pixel kOpaque = 0xff000000;

// 0xRRGGBB, five ids a row.
constexpr board::Pixel g_colorTable[] = {
    0xffffff, 0x000000, 0xff0000, 0x00ff00, 0x0000ff,  //
    0xffff00, 0x00ffff, 0xffa500, 0xffc0cb, 0xa52a2a,  //
    0xee82ee, 0x808080, 0xd2691e, 0x090909, 0x010203,  //
    0xffffff, 0xa6aeb5, 0xffffff, 0xffffff, 0xffffff,  //
    0xffffff, 0xffffff, 0xffffff, 0xffffff, 0xffffff,  //
    0x1d1d1d, 0xffffff, 0xffffff, 0xffffff, 0xffffff,  //
    0xffffff, 0xffffff, 0xffffff, 0x303030, 0xff0000,  //
    0xffffff, 0x1d1d1d, 0xffffff, 0x535558, 0xffffff,  //
    0xffffff, 0xffffff, 0x3a3a3a, 0xffffff, 0x000000,
};

constexpr const char16_t* kTexts[] = {
#define TEXT(id, text) text,
#include "ui/core/texts.def"
#undef TEXT
};

enum class Folder { RESOURCE, UPGRADE };
constexpr char kUpgradeDir[] = "/mnt/blackbox/upgrade";

struct ImageFile {
    Folder folder;
    const char* name;
};
constexpr ImageFile kImages[] = {
#define IMAGE(id, name, folder, file) {Folder::folder, file},
#include "ui/core/images.def"
#undef IMAGE
};
static_assert(std::size(kImages) == IMG_COUNT);

constexpr int kNoSize = 0;
constexpr int kFontSizes[kFontIndexes] = {kFontSmall, kFontNormal, kNoSize, kFontMedium, kFontLarge, kFontHuge};
constexpr int kNormalFontIndex = 1;

bool Has(const auto& table, int id) { return id >= 0 && id < std::ssize(table); }

}  // namespace

board::Pixel ResourceGetColor(GuiColorId color) {
    return kOpaque | (Has(g_colorTable, color) ? g_colorTable[color] : 0);
}

std::u16string_view ResourceGetText(int text) { return Has(kTexts, text) ? kTexts[text] : u""; }

std::string ResourceGetImagePath(int image) {
    if (!Has(kImages, image))
        return {};
    const auto [folder, name] = kImages[image];
    return folder == Folder::UPGRADE ? Format("%s/%s", kUpgradeDir, name) : Format("%s/img/%s", kResourceDir, name);
}

int ResourceGetFontSize(int index) {
    if (Has(kFontSizes, index) && kFontSizes[index] != kNoSize)
        return kFontSizes[index];
    Print("[Resource Error] Invalid font index:%d\n", index);
    return kFontNormal;
}

int ResourceGetFontIndex(int size) {
    if (const int* found = std::ranges::find(kFontSizes, size); found != std::end(kFontSizes) && size != kNoSize)
        return static_cast<int>(found - kFontSizes);
    Print("[Resource Error] Invalid font size:%d\n", size);
    return kNormalFontIndex;
}
