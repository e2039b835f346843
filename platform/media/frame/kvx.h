#pragma once

// A program calls these before it first uses, and after it has last used, anything in platform/media/.
// Everything is linked in, so there is no plug-in cache and its path may be null. 0 on success.
int kvx_init(const char* pluginCachePath);
void kvx_deinit();
