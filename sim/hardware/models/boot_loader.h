#pragma once

#include "sim/hardware/model.h"

namespace sim {

// The boot loader's variables, which last from run to run in bootenv.txt, and the board's name.
class BootLoader : public Model {
public:
    explicit BootLoader(const Board& board);

private:
    void Save() const;

    const std::filesystem::path m_file;
    std::map<std::string, std::string> m_variables;
};

}  // namespace sim
