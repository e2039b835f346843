#pragma once

#include "sim/hardware/model.h"

namespace sim {

// The directory that holds one board between runs, locked against a second dashsim.
class BoardDir {
public:
    // What is missing is made as it leaves the factory. Throws Failure.
    explicit BoardDir(const Setup& setup);

private:
    board::Fd m_lock;
};

// What `set` does. Throws Failure.
void StoreSetting(int id, int value);

}  // namespace sim
