// msgprobe: sends the running programs any message of a list on the card.
#include <iostream>

#include "common/text.h"
#include "tools/inject/injector.h"
#include "tools/inject/message_list.h"

namespace {

constexpr char kListPath[] = "/mnt/mmc/CONFIG/ipc_test.xml";

void PrintUsage() {
    std::puts(
        "\n================ Usage ================\n"
        "print msg list(list, l)\n"
        "ex) input (help,h)(exit: quit,q): list\n"
        "send msg(list index)\n"
        "ex) input (help,h)(exit: quit,q): 2\n");
}

void PrintMsgList(const IpcTestList& list) {
    std::string lines;
    for (int index = 0; const IpcTestMessage& entry : list)
        lines += Format("[%d]%s(%d), %s(%d), param size(%zu)\n", index++, entry.name.c_str(), entry.id,
                        entry.typeName.c_str(), entry.type, entry.parameters.size());
    PrintList(lines);
}

bool Prompt(std::string& line) {
    std::cout << "input (help,h)(exit: quit,q): " << std::flush;
    return std::getline(std::cin, line) && line != "q" && line != "quit";
}

void SendLoop(const IpcTestList& list) {
    PrintMsgList(list);
    for (std::string line; Prompt(line);) {
        const auto index = ParseInt(line);
        if (line == "h" || line == "help") {
            PrintUsage();
        } else if (line == "l" || line == "list") {
            PrintMsgList(list);
        } else if (!index && !line.empty()) {
            LOG_ERROR("Can't convert to command(your input : %s)!!", line.c_str());
            PrintUsage();
        } else if (index >= 0 && index < std::ssize(list)) {
            const IpcTestMessage& entry = list[*index];
            LOG_INFO("SEND : type(%s), command(%s), param size(%zu)", entry.typeName.c_str(), entry.name.c_str(),
                     entry.parameters.size());
            if (!Send(entry.Raw())) {
                LOG_ERROR("ipc msg send error!");
                return;
            }
        }
    }
}

}  // namespace

int main() {
    SetLogSource("msgprobe");
    IpcTestList list;
    return RunInjector([&] { return ReadXml(kListPath, list); }, [&] { SendLoop(list); });
}
