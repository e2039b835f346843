#include "platform/media/adas/analyser.h"

namespace media {

// No function has an analysis yet.
std::unique_ptr<Analyser> Analyser::Make(int, const AdasConfig&) { return nullptr; }

}  // namespace media
