/*
 * Plays the flash partitions, the boot loader's variables and a few commands that report on the
 * board. The variables live only in bootenv.txt: Load reads them afresh for each command and Save
 * writes them all back, so no copy in memory has to be kept in step. Opening a partition for
 * writing leads to a file under flash/, except that /dev/nandb is bootenv.txt itself, so an image
 * written there replaces the variables.
 */
#include "sim/hardware/models/boot_loader.h"

#include <fcntl.h>

#include "common/text.h"
#include "platform/os/file.h"
#include "platform/os/ini.h"

namespace sim {
namespace {

constexpr char kFactoryVariables[] = "rotation=0\ncrop_top=0\ncrop_left=0\ng_x=p0\ng_y=p0\ng_z=p0\n";
constexpr char kRootPartition[] = "/dev/nandd";

// How each image that has been written begins.
std::string Describe(const std::filesystem::path& flash) {
    constexpr size_t kShown = 16;
    std::string text;
    // The folder appears when a partition in it is first opened, so failing to list it counts as
    // empty.
    for (const std::string& name : ListFolder(flash).value_or(Words{}))
        text.append(text.empty() ? "" : ", ")
            .append(name + ": ")
            .append(Trim(ReadFile(flash / name, kShown).value_or("")));
    return text.empty() ? "nothing new" : text;
}

}  // namespace

BootLoader::BootLoader(const Board& board) : m_bus(board.bus), m_file(board.setup.dir / "bootenv.txt") {
    board.bus.AddCommand("hostname", [](const Words&) { return Reply{.data = kModel}; });
    m_bus.AddCommand("dmesg", [](const Words&) { return Reply{.data = "[    0.000000] Booting dashsim\n"}; });
    m_bus.AddCommand("devmem", [](const Words&) { return Reply{.data = "0x00001A04\n"}; });
    m_bus.AddStorageNode("/proc/sys/kernel/printk");
    AddVariables();
    // Also called here so that the crop nodes exist before the first power-on.
    OnPowerOn();

    const std::filesystem::path flash = board.setup.dir / "flash";
    AddPartition(board::sim::kBoot0Device, flash / "boot0");
    AddPartition(board::sim::kUBootDevice, flash / "uboot");
    AddPartition("/dev/nanda", flash / "logo");
    AddPartition("/dev/nandb", m_file);
    AddPartition("/dev/nandc", flash / "kernel");
    AddPartition(kRootPartition, flash / "rootfs");
    board.commands.Add("flash good|worn", [this](const Arguments& a) { m_worn = a[0] == "worn"; });
    // flash is copied because it is local to the constructor; board is held by reference and must
    // outlive the command.
    board.commands.Add("flash show",
                       [&board, flash](const Arguments&) { board.machine.Answer("flash holds " + Describe(flash)); });
}

void BootLoader::AddVariables() {
    m_bus.AddCommand("fw_printenv", [this](const Words& words) {
        const Variables variables = Load();
        if (words.empty())
            return Reply{.data = TextOf(variables)};
        const auto variable = variables.find(words.at(0));
        return variable == variables.end() ? Reply{ENOENT} : Reply{.data = variable->second};
    });
    m_bus.AddCommand("fw_setenv", [this](const Words& words) {
        Variables variables = Load();
        variables[words.at(0)] = words.at(1);
        Save(variables);
        return Reply{};
    });
}

void BootLoader::OnPowerOn() {
    Variables variables = Load();
    // A variable that is not set, as crop_sel in the factory set, gives a node with an empty line.
    // fw_setenv changes the file but not these nodes, so a new crop shows from the next power-on.
    for (const std::string name : {"crop_sel", "crop_top", "crop_left"})
        m_bus.AddStorageNode("/sys/devices/platform/vipp_crop/" + name, variables[name] + "\n");
}

void BootLoader::AddPartition(const std::string& device, const std::filesystem::path& file) {
    m_bus.AddNode(device, {.open = [this, device, file] {
                      // On worn flash, writes to the root partition fail for lack of space, and an
                      // image already in the file is kept, since the file is not truncated.
                      if (m_worn && device == kRootPartition)
                          return board::Fd::Open("/dev/full", O_WRONLY);
                      std::filesystem::create_directories(file.parent_path());
                      return board::Fd::Open(file, O_WRONLY | O_CREAT | O_TRUNC);
                  }});
}

BootLoader::Variables BootLoader::Load() const {
    Variables variables;
    const IniFile stored(ReadFile(m_file).value_or(kFactoryVariables));
    for (const IniLine& line : stored.lines())
        variables[line.key] = line.value.value_or("");
    return variables;
}

void BootLoader::Save(const Variables& variables) const { write_file(m_file, TextOf(variables)); }

std::string BootLoader::TextOf(const Variables& variables) {
    std::string text;
    for (const auto& [name, value] : variables)
        text += name + "=" + value + "\n";
    return text;
}

}  // namespace sim
