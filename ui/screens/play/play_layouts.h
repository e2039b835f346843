// The play screens' windows. They draw what GetPlayListInfo() holds at the time, and have not been drawn yet.
#pragma once

#include "ui/core/window.h"

inline constexpr int kThumbWidth = 132, kThumbHeight = 80;

// The page in the view that listType holds, by name or as thumbnails. Its keys move the selection themselves.
GuiWindow PlayListUi();
GuiWindow PlayVideoUi();
GuiWindow PlayFolderMenuUi();

// For a play list that is worked by touch: a folder's button, which is lit while the folder is shown; the scroll bar;
// and a button that is only a picture.
void FolderButtonDraw(GUI_BTN_COMPONENT& button, GuiDrawState state, bool update);
void ListScrollBarDraw(GUI_IMG_COMPONENT& bar, GuiDrawState state, bool update);
void ImageButtonDraw(GUI_IMG_COMPONENT& button, GuiDrawState state, bool update);
