#pragma once

#include <vector>

#include "ui/core/application.h"

// Shows the pictures in the card's top folder, unscaled and one at a time, for judging the panel.
class CImageViewer final : public CApplicationBase {
public:
    CImageViewer() : CApplicationBase(GUI_APP_ID_IMAGE_VIEWER, "ImageViewer App", "BB_DEBUG_IMAGEVIEWER") {}

    void Reload() override;
    void Exit() override;

private:
    void onKeyEvent(const GuiKeyEvent& event) override;
    void onMouseEvent(const GuiMouseEvent& event) override;

    void Scan();
    bool IsPicture(const std::string& name) const;
    void Step(int step);
    void Show() const;

    std::vector<std::string> m_images;
    int m_index = 0;
};
