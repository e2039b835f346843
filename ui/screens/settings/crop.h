// The front sensor's crop window, which centres the lens. It moves at once, and the boot loader keeps it.
#pragma once

#include "platform/os/log.h"

class CameraCrop {
public:
    void Read(const Logger& log);

    // Both take 1 or -1.
    void MoveTop(int step);
    void MoveLeft(int step);

    // An edge that is not known stays as the boot loader has it.
    void Keep() const;

private:
    static constexpr int kUnknown = -1;

    int m_top = kUnknown, m_left = kUnknown;
};
