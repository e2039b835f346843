// What a power cut takes from the card. Before a write, the bytes that it replaces go into a journal, which a sync
// throws away; when the power goes, dashsim plays the journals backwards.
#pragma once

#include <filesystem>

#include "platform/board/fd.h"

namespace board::sim {

inline constexpr char kJournalDir[] = "/run/board/unsynced";

void RememberBeforeWrite(const Fd& file, int64_t offset, size_t size);
void ForgetUnsynced(const Fd& file);
void ForgetAllUnsynced(const std::filesystem::path& journals);
void LoseUnsynced(const std::filesystem::path& journals, const std::filesystem::path& card);

}  // namespace board::sim
