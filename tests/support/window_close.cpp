/*
 * Opens its own connection to the display, sends the window a WM_PROTOCOLS client message naming
 * WM_DELETE_WINDOW, flushes it and closes the connection.
 */
#include "window_close.h"

#include <X11/Xlib.h>

#include <string>

bool requestWindowClose(const std::string& displayName, const std::string& window)
{
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr) return false;
    // std::stoul reads the id in decimal and throws on text that is not a number.
    const Window target = static_cast<Window>(std::stoul(window));
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = target;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, target, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return true;
}
