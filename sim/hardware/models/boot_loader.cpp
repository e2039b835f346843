#include "sim/hardware/models/boot_loader.h"

#include "platform/os/file.h"
#include "platform/os/ini.h"

namespace sim {
namespace {

constexpr char kFactoryVariables[] = "rotation=0\ncrop_top=0\ncrop_left=0\ng_x=p0\ng_y=p0\ng_z=p0\n";

}  // namespace

BootLoader::BootLoader(const Board& board) : m_file(board.setup.dir / "bootenv.txt") {
    const IniFile stored(ReadFile(m_file).value_or(kFactoryVariables));
    for (const IniLine& line : stored.lines())
        m_variables[line.key] = line.value.value_or("");

    board.bus.AddCommand("hostname", [](const Words&) { return Reply{.data = kModel}; });
    board.bus.AddCommand("fw_printenv", [this](const Words& words) {
        const auto variable = m_variables.find(words.at(0));
        return variable == m_variables.end() ? Reply{ENOENT} : Reply{.data = variable->second};
    });
    board.bus.AddCommand("fw_setenv", [this](const Words& words) {
        m_variables[words.at(0)] = words.at(1);
        Save();
        return Reply{};
    });
}

void BootLoader::Save() const {
    std::string text;
    for (const auto& [name, value] : m_variables)
        text += name + "=" + value + "\n";
    write_file(m_file, text);
}

}  // namespace sim
