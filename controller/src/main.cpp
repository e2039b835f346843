// dashhub, the camera's controller: it owns the devices, the modes and the lives of the other programs.
#include <unistd.h>

#include "controller/src/life_cycle.h"
#include "controller/src/programs.h"
#include "controller/src/utilities.h"
#include "platform/board/serial.h"
#include "platform/os/program.h"

namespace {

constexpr char kGpsPort[] = "/dev/ttyS4";

void PrintBanners() {
    const std::string rule(51, '=');
    AppDebug(kLogError, "MODEL : %s(%s)\n", kModel, kModel);
    Print("\n\n%s\n QZ& Blackbox \n %s - %s(Version - %s) \n DDR 256M \n%s\n\n", rule.c_str(), kMaker, kModel,
          kFirmwareVersion, rule.c_str());
    PrintBanner(" Blackbox Application Info");
}

void PrintUsage() {
    const std::string rule(40, '-');
    Print("%s\nUsage: ./dashhub [OPTION]\n%s\n", rule.c_str(), rule.c_str());
    Print("-h\t\t\t\t: help\n-s [Start Mode] : app start mode\nPLAY\t\t\t: player\n");
}

void AppGpsEchoOff() {
    AppDebug(kLogInfo, "Disable GPS Echo : stty -F %s -echo -echoe -echok -echoctl -echoke\n", kGpsPort);
    board::SerialEchoOff(kGpsPort);
}

void AppSetStartMode(std::string_view name) {
    if (name == "UPGRADE") {
        app.upgradeMode = true;
        Print("blackbox upgrade mode.\n");
    } else if (name == "PLAY" || name == "IMAGE") {
        app.startMode = name == "PLAY" ? START_MODE_PLAY : START_MODE_IMAGE;
        AppRecorderLaunch();
        Print("blackbox %s mode.\n", name == "PLAY" ? "player" : "image viewer");
    }
}

}  // namespace

int main(int argc, char** argv) {
    PrintBanners();
    AppGpsEchoOff();
    AppSetExecPath(argv[0]);
    AppSetSleepWakeupMode(false, WAKEUP_NONE);

    if (argc == 1)
        Print("blackbox normal mode.\n");
    for (int option; (option = getopt(argc, argv, "hs:")) != -1;) {
        if (option == 'h') {
            PrintUsage();
            return 0;
        }
        if (option == 's')
            AppSetStartMode(optarg);
    }

    AppStartUp();
    AppRunUntilPowerOff();
}
