#pragma once

#include <optional>
#include <vector>

#include "platform/os/log.h"

// The names of a card folder's files, sorted, without the hidden ones. Nothing when the folder is missing or does not
// open. `log` is told of that, and of what was left out.
std::optional<std::vector<std::string>> ListFiles(const std::string& folder, const Logger& log);
