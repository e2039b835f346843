#include "ui/screen_table.h"

#include "ui/core/switching.h"
#include "ui/screens/service/calibration.h"
#include "ui/screens/service/debug_setting.h"
#include "ui/screens/service/gps_sense.h"
#include "ui/screens/service/image_viewer.h"
#include "ui/screens/service/integrity.h"

namespace {

template <class Screen>
void Add(GuiAppId app) {
    GuiAddApp(app, std::make_unique<Screen>());
}

}  // namespace

void GuiCreateApps() {
    Add<CCalibration>(GUI_APP_ID_CALIBRATION);
    Add<CKSIntegrity>(GUI_APP_ID_KS_INTEGRITY);
    Add<CImageViewer>(GUI_APP_ID_IMAGE_VIEWER);
    Add<CGPSSense>(GUI_APP_ID_GPS_SENSE);
    Add<CDebugSetting>(GUI_APP_ID_DEBUG_SETTING);
}
