// The ids of components.def. An answer of 0 is "nothing".
#pragma once

enum ComponentId : int {
#define COMPONENT(id, name) name = id,
#include "ui/screens/components.def"
#undef COMPONENT
};

// The enumerator as text, for log lines; "UNKNOWN" for any other number.
const char* ComponentName(int id);
