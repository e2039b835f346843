#pragma once

inline constexpr char kScreenShotDir[] = "/mnt/mmc/SCREENSHOT";

// Saves what the interface shows as a BMP file named for the time, with magenta where the video would show through.
// The folder has to be there. On the screens' thread.
bool ScreenShot();
