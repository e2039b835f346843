// keyinject: presses the camera's keys from a terminal. A capital letter holds its key long.
#include <cctype>

#include "common/keys.h"
#include "common/text.h"
#include "platform/board/clock.h"
#include "platform/os/file.h"
#include "tools/inject/injector.h"
#include "tools/inject/key_list.h"

namespace {

constexpr char kCardKeyFile[] = "/mnt/mmc/virtual_key.xml";
constexpr char kShippedKeyFile[] = "/mnt/blackbox/bin/virtual_key.xml";

constexpr board::Duration kHoldTime = 500ms;
constexpr board::Duration kPauseAfterKey = 50ms;

// The controller posts these to its application thread as they are.
enum KeyEvent : int32_t { APP_MSG_ID_UI_KEY_DOWN = 222, APP_MSG_ID_UI_KEY_UP = 223 };

void PrintUsage() {
    std::puts(
        "\n================ Usage ================\n"
        "print key list(l, L)\n"
        "ex) input (help:h, H)(exit: q, Q): l\n"
        "input key(assgined key), if you want to input long key push key with shift(upper case)\n"
        "ex) input (help:h, H)(exit: q, Q): a\n"
        "ex) input (help:h, H)(exit: q, Q): b\n"
        "quit tool(q, Q)\n"
        "ex) input (help:h, H)(exit: q, Q): q\n");
}

void PrintKeyList(const VirtualKeyList& keys) {
    std::string lines;
    for (const VirtualKeyEntry& key : keys)
        lines += Format("[%c] %s : %d(0x%x)\n", key.character, key.name.c_str(), key.value, key.value);
    PrintList(lines);
}

bool SendKey(const VirtualKeyEntry& key, KeyEvent event, int32_t status) {
    const WordPair payload{event, key.value | status};
    LOG_INFO("SEND : [%s] key(%s) param(0x%08X), param size(%zu)", event == APP_MSG_ID_UI_KEY_DOWN ? "DOWN" : "UP",
             key.name.c_str(), payload.second, sizeof payload);
    if (Send(IPCMessage::Make(IPC_MSG_TYPE_DASHHUB, IPC_MSG_ID_DASHHUB_VIRTUAL_KEY, payload)))
        return true;
    LOG_ERROR("ipc msg send error!");
    return false;
}

void Press(const VirtualKeyList& keys, int character, bool held) {
    LOG_INFO("down send message.");
    const auto key = std::ranges::find(keys, character, &VirtualKeyEntry::character);
    if (key == keys.end()) {
        LOG_ERROR("can't find match with your input(%c(%d))", character, character);
        return;
    }
    if (!SendKey(*key, APP_MSG_ID_UI_KEY_DOWN, KEY_STATUS_SHORT))
        return;
    board::Sleep(kHoldTime);
    LOG_INFO("%s send message.", held ? "long" : "up");
    SendKey(*key, APP_MSG_ID_UI_KEY_UP, held ? KEY_STATUS_LONG : KEY_STATUS_SHORT);
    board::Sleep(kPauseAfterKey);
}

// The next character that is not a line end, or EOF.
int Prompt() {
    std::fputs("input (help:h, H)(exit: q, Q): ", stdout);
    std::fflush(stdout);
    int typed = std::getchar();
    while (typed == '\n' || typed == '\r')
        typed = std::getchar();
    return typed;
}

void KeyLoop(const VirtualKeyList& keys) {
    PrintKeyList(keys);
    for (int typed; (typed = Prompt()) != EOF;) {
        switch (const int character = std::tolower(typed)) {
        case 'q': LOG_INFO("Quit virtual key."); return;
        case 'h': PrintUsage(); break;
        case 'l': PrintKeyList(keys); break;
        default: Press(keys, character, typed < 'a');
        }
    }
}

}  // namespace

int main() {
    VirtualKeyList keys;
    return RunInjector([&] { return ReadXml(ExistsFile(kCardKeyFile) ? kCardKeyFile : kShippedKeyFile, keys); },
                       [&] { KeyLoop(keys); });
}
