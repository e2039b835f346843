// Small files on the card and in the flash. They leave errno set when they fail.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

bool ExistsFile(const std::string& path);
bool RemoveFile(const std::string& path);

// With all that it holds. A folder that is not there counts as removed.
bool RemoveFolder(const std::string& path);

// With its parents. A folder that is there counts as made.
bool MakeFolder(const std::string& path);

// The names in it, sorted; nothing when it cannot be opened.
std::optional<std::vector<std::string>> ListFolder(const std::string& path);

// Creates the file, and keeps what an existing one holds.
bool TouchFile(const std::string& path);

// No more than `limit` bytes of it, whatever somebody has put on the card.
std::optional<std::string> ReadFile(const std::string& path, size_t limit = 1 << 20);

// The text becomes the whole file, or is added to its end; both are synced.
bool write_file(const std::string& path, std::string_view text);
bool AppendToFile(const std::string& path, std::string_view text);

// Whenever the power goes, the file holds either what it did or the text.
bool ReplaceFile(const std::string& path, std::string_view text);

// A decimal number on the first line.
std::optional<int> ReadValueFromPath(const std::string& path);
bool WriteValueToPath(const std::string& path, int value);

// Returns when everything that was written is on the card.
void sync_qzn();
