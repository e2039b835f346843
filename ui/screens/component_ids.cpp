#include "ui/screens/component_ids.h"

const char* ComponentName(int id) {
    switch (id) {
#define COMPONENT(id, name) \
    case id:                \
        return #name;
#include "ui/screens/components.def"
#undef COMPONENT
    default: return "UNKNOWN";
    }
}
