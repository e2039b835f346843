#include "controller/src/programs.h"

#include "controller/src/devices.h"
#include "controller/src/senders.h"
#include "controller/src/utilities.h"
#include "platform/os/process.h"
#include "platform/os/program.h"
#include "platform/settings/recording.h"

namespace {

constexpr char kGui[] = "dashview";
constexpr char kRecorder[] = "dashcapture";
constexpr char kPlayer[] = "dashreview";
constexpr int kUserDataRate = 20;

std::string g_directory = kBinDir;

void Launch(board::Arguments command) {
    command.front() = g_directory + "/" + command.front();
    if (!LaunchApp(command))
        AppDebug(kLogError, "%s can't be started:%d(%s)\n", command.front().c_str(), errno, ErrorText());
    AppDebug(kLogInfo, "%s &\n", CommandText(command).c_str());
}

void Kill(const char* program) { KillApp(program, AppIsRunning(program)); }

}  // namespace

void AppSetExecPath(const std::string& argv0) {
    const ProgramPath path = LocateProgram(argv0);
    g_directory = path.directory;
    AppDebug(kLogError, "App Curr Path:%s(%s, %s)\n", path.directory.c_str(), path.current.c_str(), path.given.c_str());
}

void AppGuiRun() { Launch({kGui, Format("-n%s", kModel), "-sPOWERON"}); }

bool AppRecorderLaunch() {
    if (AppIsRunning(kRecorder) >= 0)
        return false;
    AppDebug(kLogInfo, "DASHHUB run DASHCAPTURE.\n");
    Launch({kRecorder});
    return true;
}

void AppRecorderFactoryLaunch() { Launch({kRecorder, "-r2", "-c2", "-f1"}); }

void AppRecorderRun() {
    if (AppIsRunning(kPlayer) > 0)
        AppPlayerCommand(IPC_MSG_ID_DASHREVIEW_RESET);
    if (!AppRecorderLaunch())
        return;
    drv.userData->SetCallback(AppUserDataCallback);
    drv.userData->SetInfo(kUserDataRate, GetSensorSettingValue().nightVision);
    drv.userData->Enable();
}

void AppRecorderKill() { Kill(kRecorder); }
void AppGuiKill() { Kill(kGui); }
void AppPlayerKill() { Kill(kPlayer); }
