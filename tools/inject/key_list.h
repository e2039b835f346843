// The keys that keyinject can press: <KEY_VALUE_REC assign="r"/>, or any other name with the value as its text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct VirtualKeyEntry {
    int32_t value;
    std::string name;
    unsigned char character;  // lower case
};

using VirtualKeyList = std::vector<VirtualKeyEntry>;

// An element that makes no sense is logged and left out. False when the file is of no use at all.
bool ReadXml(const std::string& path, VirtualKeyList& list);
