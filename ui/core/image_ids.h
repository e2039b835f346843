// The ids of the pictures, made from images.def.
#pragma once

enum ImageId : int {
    IMG_NONE = -1,
#define IMAGE(id, name, folder, file) IMG_##name = id,
#include "ui/core/images.def"
#undef IMAGE
    IMG_COUNT
};
