#pragma once

#include "sim/hardware/model.h"

namespace sim {

// The flash and what the boot loader takes from it: its variables and the board's name.
// A partition that has been written is a file in flash/; the one with the variables is bootenv.txt.
class BootLoader : public Model {
public:
    explicit BootLoader(const Board& board);

    // The kernel is handed the picture's crop.
    void OnPowerOn() override;

private:
    using Variables = std::map<std::string, std::string>;

    void AddVariables();
    void AddPartition(const std::string& device, const std::filesystem::path& file);

    Variables Load() const;
    void Save(const Variables& variables) const;
    static std::string TextOf(const Variables& variables);

    Bus& m_bus;
    const std::filesystem::path m_file;
    bool m_worn = false;
};

}  // namespace sim
