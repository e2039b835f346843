/*
 * Flushes the recording to storage and tells whether that worked.
 */
#include "tools/clipmend/clip.h"

#include <unistd.h>

bool Clip::Sync() const { return fsync(file.get()) == 0; }
