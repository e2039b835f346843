// What each notice shows.
#pragma once

#include "common/notification.h"
#include "ui/core/window.h"

// Not yet drawn. Null for a notice that leaves the screen as it is.
GuiWindow MakeNotice(Notification type, int param);
