#include "ui/screen_table.h"

#include "ui/core/switching.h"
#include "ui/screens/live/recording.h"
#include "ui/screens/notices/notification.h"
#include "ui/screens/play/play_folder_menu.h"
#include "ui/screens/play/play_list.h"
#include "ui/screens/play/play_video.h"
#include "ui/screens/service/calibration.h"
#include "ui/screens/service/debug_setting.h"
#include "ui/screens/service/gps_sense.h"
#include "ui/screens/service/image_viewer.h"
#include "ui/screens/service/integrity.h"
#include "ui/screens/service/simple_factory.h"
#include "ui/screens/settings/list_setting.h"

namespace {

template <class Screen>
void Add(GuiAppId app) {
    GuiAddApp(app, std::make_unique<Screen>());
}

}  // namespace

void GuiCreateApps() {
    Add<CNotification>(GUI_APP_ID_NOTIFICATION);
    Add<CRecording>(GUI_APP_ID_RECORDING);
    Add<CCalibration>(GUI_APP_ID_CALIBRATION);
    Add<CPlayFolderMenu>(GUI_APP_ID_PLAY_FOLDER_MENU);
    Add<CPlayList>(GUI_APP_ID_PLAYLIST);
    Add<CPlayVideo>(GUI_APP_ID_PLAY_VIDEO);
    Add<CListSetting>(GUI_APP_ID_LIST_SETTING);
    Add<CKSIntegrity>(GUI_APP_ID_KS_INTEGRITY);
    Add<CSimpleFactory>(GUI_APP_ID_SIMPLE_FACTORY);
    Add<CImageViewer>(GUI_APP_ID_IMAGE_VIEWER);
    Add<CGPSSense>(GUI_APP_ID_GPS_SENSE);
    Add<CDebugSetting>(GUI_APP_ID_DEBUG_SETTING);
}
