#include "ui/core/start_mode.h"

#include <unistd.h>

#include "common/notification.h"
#include "ui/core/context.h"
#include "ui/core/draw.h"
#include "ui/core/file_list.h"
#include "ui/core/switching.h"

namespace {

struct ModeWord {
    const char* word;
    GuiStartMode mode;
    const char* help = nullptr;  // those without are not for users
};
constexpr ModeWord kModeWords[] = {
    {"CALIBRATION", GUI_START_MODE_CALIBRATION, "calibration gui"},
    {"DRIVE", GUI_START_MODE_DRIVE, "drive record start gui"},
    {"NORMAL", GUI_START_MODE_NORMAL},
    {"PARK", GUI_START_MODE_PARK, "park record start gui"},
    {"PLAY", GUI_START_MODE_PLAY, "play list gui"},
    {"SETTING", GUI_START_MODE_SETTING, "setting gui"},
    {"NOSD", GUI_START_MODE_NOSD, "no sd gui"},
    {"NOTSUPPORTSD", GUI_START_MODE_NOTSUPPORTSD, "not support sd gui"},
    {"SDERROR", GUI_START_MODE_SDERROR, "sd error gui"},
    {"SDFORMAT", GUI_START_MODE_SDFORMAT, "sd format gui"},
    {"SDREVERSE", GUI_START_MODE_SDREVERSE},
    {"SDSELECT", GUI_START_MODE_SDSELECT},
    {"INITPOWERON", GUI_START_MODE_INITPOWERON},
    {"POWERON", GUI_START_MODE_POWERON, "power on gui"},
    {"POWEROFF", GUI_START_MODE_POWEROFF, "power off gui"},
    {"RESET", GUI_START_MODE_RESET, "reset gui"},
    {"UPGRADE", GUI_START_MODE_UPGRADE, "firmware upgrade gui"},
    {"UPGRADE_MODE", GUI_START_MODE_UPGRADE_MODE},
    {"EVENT", GUI_START_MODE_EVENT, "event notificaton"},
    {"SLEEP", GUI_START_MODE_SLEEP, "power on wait."},
    {"KS", GUI_START_MODE_KS},
    {"IMAGE", GUI_START_MODE_IMAGE, "image viewer"},
    {"IMG", GUI_START_MODE_IMG, "resource validation test"},
    {"POPUP", GUI_START_MODE_POPUP, "show all popups"},
    {"CAPTURE", GUI_START_MODE_CAPTURE, "capture(bmp image) all popups"},
    {"FBTEST", GUI_START_MODE_FBTEST},
    {"ONGPS", GUI_START_MODE_ONGPS},
    {"SPEEDCAM", GUI_START_MODE_SPEEDCAM},
};

struct FirstNotice {
    GuiStartMode mode;
    Notification notice;
    std::optional<int> param;
};
constexpr FirstNotice kFirstNotices[] = {
    {GUI_START_MODE_NONE, GUI_NOTIFICATION_POWER_ON, 0},
    {GUI_START_MODE_POWERON, GUI_NOTIFICATION_POWER_ON, 0},
    {GUI_START_MODE_INITPOWERON, GUI_NOTIFICATION_POWER_ON, 1},
    {GUI_START_MODE_POWEROFF, GUI_NOTIFICATION_POWER_OFF},
    {GUI_START_MODE_RESET, GUI_NOTIFICATION_RESET},
    {GUI_START_MODE_NOSD, GUI_NOTIFICATION_NO_SD},
    {GUI_START_MODE_NOTSUPPORTSD, GUI_NOTIFICATION_SD_NOT_SUPPORTED},
    {GUI_START_MODE_SDERROR, GUI_NOTIFICATION_SD_ERROR},
    {GUI_START_MODE_SDFORMAT, GUI_NOTIFICATION_SD_FORMAT_CONFIRM, 0},
    {GUI_START_MODE_SDREVERSE, GUI_NOTIFICATION_SD_REVERSED},
    {GUI_START_MODE_SDSELECT, GUI_NOTIFICATION_SD_SELECT},
    {GUI_START_MODE_UPGRADE, GUI_NOTIFICATION_UPGRADE},
    {GUI_START_MODE_UPGRADE_MODE, GUI_NOTIFICATION_UPGRADE_MODE},
    {GUI_START_MODE_SLEEP, GUI_NOTIFICATION_BLANK},
};

void PrintUsage() {
    const std::string rule(40, '-');
    Print("%s\nUsage: ./dashview [OPTION]\n%s\n", rule.c_str(), rule.c_str());
    Print("-h              : help\n-s [Start Mode] : gui start mode\n");
    for (const ModeWord& row : kModeWords)
        if (row.help)
            Print("%-16s: %s\n", row.word, row.help);
}

GuiStartMode ModeNamed(std::string_view word, GuiStartMode otherwise) {
    for (const ModeWord& row : kModeWords) {
        if (word != row.word)
            continue;
        if (row.mode == GUI_START_MODE_IMAGE)
            Print("***** Image Viewer Mode *****\n");
        return row.mode;
    }
    return otherwise;
}

void ImageTest() {
    Print("Img Test Start\n");
    for (int image = 0; image < IMG_COUNT; ++image) {
        GuiDrawFillRect(kScreenRect, GUI_COLOR_BLACK);
        GuiUpdateScreen();
        const std::string path = ResourceGetImagePath(image);
        Print("Img path:%s\n", path.c_str());
        GuiDrawImage({0, 0}, GuiLoadImage(path));
        GuiUpdateScreen();
    }
    Print("Img Test End\n");
}

// As if the controller had said so.
void ShowRecording(RecordMode mode) {
    g_gui.dashHubInfo.recordMode = mode;
    g_gui.dashHubInfo.recordStatus = RECORD_STATUS_RECORDING;
    GuiChangeActiveApp(GUI_APP_ID_RECORDING);
}

bool ShowFirstNotice(GuiStartMode mode) {
    const FirstNotice* row = std::ranges::find(kFirstNotices, mode, &FirstNotice::mode);
    if (row == std::end(kFirstNotices))
        return false;
    if (row->param)
        GuiChangeActiveApp(GUI_APP_ID_NOTIFICATION, row->notice, *row->param);
    else
        GuiChangeActiveApp(GUI_APP_ID_NOTIFICATION, row->notice);
    return true;
}

}  // namespace

// -n names the model, and there is only one.
std::optional<GuiStartMode> GuiParseOptions(int argc, char** argv) {
    GuiStartMode mode = GUI_START_MODE_NONE;
    for (int option; (option = getopt(argc, argv, "hn:s:")) != -1;) {
        if (option == 'h') {
            PrintUsage();
            return std::nullopt;
        }
        if (option == 's') {
            mode = ModeNamed(optarg, mode);
            Print("Start Mode - %s(%d)\n", optarg, mode);
        }
    }
    return mode;
}

bool GuiShowFirstScreen(GuiStartMode mode) {
    switch (mode) {
    case GUI_START_MODE_CALIBRATION: GuiChangeActiveApp(GUI_APP_ID_CALIBRATION); return true;
    case GUI_START_MODE_DRIVE: ShowRecording(RECORD_MODE_DRIVE); return true;
    case GUI_START_MODE_PARK: ShowRecording(RECORD_MODE_PARK); return true;
    case GUI_START_MODE_SETTING: GuiChangeActiveApp(GUI_APP_ID_LIST_SETTING); return true;
    case GUI_START_MODE_IMAGE: GuiChangeActiveApp(GUI_APP_ID_IMAGE_VIEWER); return true;
    case GUI_START_MODE_PLAY:
        GuiSetPlayFolder(PLAY_FILE_LIST_ALL);
        GuiChangeActiveApp(GUI_APP_ID_PLAYLIST);
        return true;
    case GUI_START_MODE_IMG:
        ImageTest();
        GuiChangeActiveApp(GUI_APP_ID_NOTIFICATION, GUI_NOTIFICATION_POWER_ON);
        return true;
    default: return ShowFirstNotice(mode);
    }
}
