#include "controller/src/programs.h"

#include "common/user_data.h"
#include "controller/src/devices.h"
#include "controller/src/senders.h"
#include "controller/src/utilities.h"
#include "platform/os/process.h"
#include "platform/os/program.h"
#include "platform/settings/recording.h"

namespace {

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

void AppGuiRun() { Launch({kGuiProgram, Format("-n%s", kModel), "-sPOWERON"}); }

bool AppRecorderLaunch() {
    if (AppIsRunning(kRecorderProgram) >= 0)
        return false;
    AppDebug(kLogInfo, "DASHHUB run DASHCAPTURE.\n");
    Launch({kRecorderProgram});
    return true;
}

void AppRecorderFactoryLaunch() { Launch({kRecorderProgram, "-r2", "-c2", "-f1"}); }

void AppRecorderRun() {
    if (AppIsRunning(kPlayerProgram) > 0)
        AppPlayerCommand(IPC_MSG_ID_DASHREVIEW_RESET);
    if (!AppRecorderLaunch())
        return;
    drv.userData->SetCallback(AppUserDataCallback);
    drv.userData->SetInfo(kUserDataRate, GetSensorSettingValue().nightVision);
    drv.userData->Enable();
}

void AppRecorderKill() { Kill(kRecorderProgram); }
void AppGuiKill() { Kill(kGuiProgram); }
void AppPlayerKill() { Kill(kPlayerProgram); }
