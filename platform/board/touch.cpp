/*
 * Picks the calibration file; a TSLIB_CALIBFILE that is set wins, even when empty.
 */
#include "platform/board/touch.h"

#include <cstdlib>

namespace board {

std::string TouchCalibrationPath() {
    const char* path = std::getenv("TSLIB_CALIBFILE");
    return path ? path : kTouchCalibrationFile;
}

}  // namespace board
