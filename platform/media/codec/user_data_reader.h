// The fixed-size records in a clip's text stream. One thread at a time.
#pragma once

#include "platform/os/memory.h"

struct UserDataReader {
    MemBlock records;
    size_t recordSize;
    size_t position = 0;
};

// Reads them all, so there is nothing to close. A file that cannot be read, or has no such stream, gives none.
UserDataReader ZRLUtil_UserDataOpen(const std::string& path, size_t recordSize);
int ZRLUtil_UserDataCount(const UserDataReader& reader);

// Empty after the last. The bytes are the reader's.
Bytes ZRLUtil_UserDataReadNext(UserDataReader& reader);
