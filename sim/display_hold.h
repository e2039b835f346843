#pragma once

#include <memory>

namespace sim {

// A connection of dashsim's own to the X display, for as long as this lives; none when the display cannot be reached.
//
// SDL first looks for the display with a connection that it closes at once, and then makes the one that it keeps. On
// a display that has no other client, such as a bare Xvfb, that close resets the server, and the second connection can
// come while it does and be dropped. While one more client is connected, the server is not reset.
class DisplayHold {
public:
    DisplayHold();

private:
    struct Close {
        void operator()(void* display) const;
    };
    std::unique_ptr<void, Close> m_display;  // Xlib's Display, whose header is kept from the rest for its macros
};

}  // namespace sim
