// set_clock SECONDS: moves the board's time of day, either way.
#include <cstdlib>

#include "platform/board/clock.h"

int main(int, char** argv) { return !board::SetWallTime(board::WallNow() + std::atoi(argv[1]) * 1s); }
