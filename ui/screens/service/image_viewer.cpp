#include "ui/screens/service/image_viewer.h"

#include "common/text.h"
#include "ui/core/draw.h"
#include "ui/core/folder.h"

namespace {

constexpr size_t kMostImages = 50, kLongestPath = 63;
constexpr std::string_view kExtensions[] = {"png", "jpg", "bmp"};

void ShowText(std::string_view text, const GuiTextStyle& style) {
    GuiDrawFillRect(kScreenRect, GUI_COLOR_BLACK);
    GuiDrawStringAlign(kScreenRect, text, style);
    GuiUpdateScreen();
}

}  // namespace

void CImageViewer::Reload() {
    ShowText("Image Scan...", {kFontLarge});
    Scan();
    m_index = 0;
    if (m_images.empty())
        ShowText("No Image!", {kFontLarge, GUI_COLOR_YELLOW});
    else
        Show();
    m_exit = false;
}

void CImageViewer::Exit() {
    CApplicationBase::Exit();
    m_images.clear();
}

void CImageViewer::onKeyEvent(const GuiKeyEvent& event) {
    if (!LogKeyEvent(event) || !event.IsRelease())
        return;
    switch (event.key) {
    case KEY_VALUE_CH:
    case KEY_VALUE_MODE:
    case KEY_VALUE_MENU: return Step(-1);
    case KEY_VALUE_REC:
    case KEY_VALUE_EVT: return Step(+1);
    }
}

void CImageViewer::onMouseEvent(const GuiMouseEvent& event) {
    if (LogMouseEvent(event) && event.IsRelease() && event.x >= 0 && event.x <= kPanelWidth)
        Step(event.x <= kPanelWidth / 2 ? -1 : +1);
}

void CImageViewer::Scan() {
    AppDebug(kLogInfo, "folder:%s\n", kCardDir);
    m_images.clear();
    for (const std::string& name : ListFiles(kCardDir, AppDebug).value_or(std::vector<std::string>())) {
        if (m_images.size() == kMostImages)
            break;
        const std::string path = Format("%s/%s", kCardDir, name.c_str());
        if (!IsPicture(name) || path.size() > kLongestPath)
            continue;
        AppDebug(kLogInfo, "insert[%zu]:%s\n", m_images.size(), path.c_str());
        m_images.push_back(path);
    }
    AppDebug(kLogInfo, "m_imageTotal:%zu\n", m_images.size());
}

bool CImageViewer::IsPicture(const std::string& name) const {
    const size_t dot = name.find('.');
    const auto isExtension = [&](std::string_view extension) {
        return EqualsIgnoreCase(name.substr(dot + 1), extension);
    };
    if (dot != name.npos && std::ranges::any_of(kExtensions, isExtension))
        return true;
    AppDebug(kLogInfo, "no %s. %s/%s file skip\n", dot == name.npos ? "externsion" : "image file", kCardDir,
             name.c_str());
    return false;
}

void CImageViewer::Step(int step) {
    const int total = static_cast<int>(m_images.size());
    if (total < 2)
        return;
    m_index = (m_index + step + total) % total;
    Show();
}

// The path shows while the picture loads, and stays when it does not.
void CImageViewer::Show() const {
    const std::string& path = m_images[m_index];
    AppDebug(kLogInfo, "load[%d/%zu]:%s\n", m_index + 1, m_images.size(), path.c_str());
    ShowText(path, {});
    if (const GuiImage image = GuiLoadImage(path)) {
        GuiDrawImage({0, 0}, image);
        GuiUpdateScreen();
    }
}
