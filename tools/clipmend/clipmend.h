// Checks one recording and repairs it in place. It needs no board: service staff run it on their own computers too.
#pragma once

#include <string>
#include <vector>

// The exit status: 0 when the file is sound now, which is the recorder's cue to keep it.
int RunClipmend(const std::vector<std::string>& arguments);
