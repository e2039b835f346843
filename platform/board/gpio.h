#pragma once

#include <optional>

namespace board {

// One GPIO line, by its number. Any thread. The line keeps its direction and level when the object goes.
class Gpio {
public:
    explicit Gpio(int line);

    bool MakeInput() const;
    bool MakeOutput(bool high) const;

    // Fails on a line that is not an output.
    bool Set(bool high) const;
    std::optional<bool> Get() const;

private:
    int m_line;
};

}  // namespace board
