#include "platform/board/system.h"

#include <sys/reboot.h>
#include <sys/utsname.h>

#include "common/text.h"
#include "platform/board/child.h"

namespace board {

void Require() {}

void Reboot() { reboot(RB_AUTOBOOT); }

std::string HostName() {
    utsname names{};
    uname(&names);
    return names.nodename;
}

std::string KernelLog() { return OutputOf({"dmesg"}).value_or(""); }

std::string ChipIdText() { return OutputOf({"devmem", "0x03006220"}).value_or(""); }

std::optional<std::string> GetBootVariable(const std::string& name) {
    const auto line = OutputOf({"fw_printenv", name});
    if (!line || !line->starts_with(name + "="))
        return std::nullopt;
    return std::string(Trim(line->substr(name.size() + 1)));
}

std::string ListBootVariables() { return OutputOf({"fw_printenv"}).value_or(""); }

bool SetBootVariable(const std::string& name, const std::string& value) {
    return Run({"fw_setenv", "--", name, value}) == 0;
}

}  // namespace board
