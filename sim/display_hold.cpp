/*
 * Opens an X connection and closes it through Xlib, unless none was opened.
 */
#include "sim/display_hold.h"

#include <X11/Xlib.h>

namespace sim {

DisplayHold::DisplayHold() : m_display(XOpenDisplay(nullptr)) {}

void DisplayHold::Close::operator()(void* display) const { XCloseDisplay(static_cast<Display*>(display)); }

}  // namespace sim
