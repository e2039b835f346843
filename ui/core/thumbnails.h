// The pictures of the play list's page. Only on the IPC thread.
#pragma once

#include "ui/core/draw.h"

// A second call changes nothing. Before the first, and after ThumbDeInit(), the other calls fail.
void ThumbInit(int total, int width, int height);
void ThumbDeInit();

// Makes every slot forget which recording it shows.
void ThumbReset();

// Fills the slot, unless it shows that recording already. One that cannot be read gives a black picture.
bool GetThumbList(int index, const std::string& path);

// The frame keeps its alpha. Nothing is copied unless all of it fits.
void CopyThumb2FB(GuiImage& frame, GuiPoint at, int index);
void CropThumb2FB(GuiImage& frame, GuiPoint at, const GuiRect& part, int index);
