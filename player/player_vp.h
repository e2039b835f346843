// The only code of dashreview that calls the play engine. One thread at a time. Times are in milliseconds, and a result
// of 0 is success.
#pragma once

#include "common/fisheye.h"
#include "platform/media/play/kvxplayer.h"

void PLAYER_VP_Init();
void PLAYER_VP_DeInit();

int PLAYER_VP_SetMedia(std::vector<std::string> paths, bool still);

// Fills in the channels, their sizes and the length. False when not even the first file can be read.
bool PLAYER_VP_GetMediaInfo(int files, PlayRequest& status);

void PLAYER_VP_SetDisplay(int channels, int pipType);
// The last clip's view of a 360-degree lens is dropped, and `view` shown from the first picture on.
int PLAYER_VP_Play(int channels, int pipType, bool display, const std::optional<FishEyeInfo>& view);
int PLAYER_VP_Stop();
int PLAYER_VP_Reset();
int PLAYER_VP_Pause();
int PLAYER_VP_Resume();
int PLAYER_VP_Seek(int position);
int PLAYER_VP_FF(int distance);
int PLAYER_VP_Rewind(int distance);

std::optional<int> PLAYER_VP_GetLen();
std::optional<int> PLAYER_VP_GetPos();

void PLAYER_VP_Zoom(const PlayZoom& zoom);
void PLAYER_VP_SetPanoDewarp(const FishEyeInfo& view);
int PLAYER_VP_Capture(const std::string& path, int quality);
int PLAYER_VP_GetThumbnail(Bytes record);
