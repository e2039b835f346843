#include "ui/screen_table.h"

#include "ui/core/switching.h"

namespace {

template <class Screen>
void Add(GuiAppId app) {
    GuiAddApp(app, std::make_unique<Screen>());
}

}  // namespace

// A line for each: Add<CNotification>(GUI_APP_ID_NOTIFICATION);
void GuiCreateApps() {}
