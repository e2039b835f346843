#include "common/ipc_ids.h"

#include <algorithm>

namespace {

#define NAMED(value) \
    { value, #value }
constexpr IpcName kTypes[] = {
    NAMED(IPC_MSG_TYPE_DASHHUB),     NAMED(IPC_MSG_TYPE_DASHVIEW), NAMED(IPC_MSG_TYPE_DASHREVIEW),
    NAMED(IPC_MSG_TYPE_DASHCAPTURE), NAMED(IPC_MSG_TYPE_WIFI),     NAMED(IPC_MSG_TYPE_RTEST),
    NAMED(IPC_MSG_TYPE_HTTPD),       NAMED(IPC_MSG_TYPE_STREAMER), NAMED(IPC_MSG_TYPE_CONNECT),
};
#undef NAMED

constexpr IpcName kIds[] = {
#define IPC_MESSAGE(id, name) {id, "IPC_MSG_ID_" #name},
#include "common/ipc_catalogue.def"
#undef IPC_MESSAGE
};
static_assert(std::ranges::adjacent_find(kIds, std::ranges::greater_equal{}, &IpcName::value) == std::end(kIds),
              "the ids must ascend");

}  // namespace

std::span<const IpcName> IpcTypeNames() { return kTypes; }
std::span<const IpcName> IpcIdNames() { return kIds; }

const char* IpcIdName(int32_t id) {
    const IpcName* found = std::ranges::lower_bound(kIds, id, {}, &IpcName::value);
    return found != std::end(kIds) && found->value == id ? found->name : "UNKNOWN";
}
