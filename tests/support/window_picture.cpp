/*
 * Reads a window's current picture from the X server, and forces part of the screen to be redrawn.
 * readWindowPixels mutes X errors, descends to the largest viewable window inside the given one,
 * fetches it whole and converts it to opaque RGBA. coverAndUncover maps a one-colour window over a
 * rectangle and destroys it again, so what lies beneath is exposed anew.
 */
#include "window_picture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <cstring>

// A failed read (the window gone, a window of another depth) is a missing picture, not an exit.
static int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// The X image's pixels as R8G8B8A8, opaque.
static WindowPixels toPixels(XImage* picture)
{
    WindowPixels pixels;
    pixels.width = picture->width;
    pixels.height = picture->height;
    pixels.rgba.resize(static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height) * 4);
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x) {
            const unsigned long pixel = XGetPixel(picture, x, y);
            unsigned char* out = pixels.rgba.data() + 4 * (static_cast<size_t>(y) * picture->width + x);
            // Each channel is masked and shifted down by its mask's lowest set bit: with red_mask
            // 0xff0000 the shift is 16, so pixel 0x123456 gives red 0x12.
            out[0] = static_cast<unsigned char>((pixel & picture->red_mask) >> __builtin_ctzl(picture->red_mask));
            out[1] = static_cast<unsigned char>((pixel & picture->green_mask) >> __builtin_ctzl(picture->green_mask));
            out[2] = static_cast<unsigned char>((pixel & picture->blue_mask) >> __builtin_ctzl(picture->blue_mask));
            out[3] = 255;
        }
    return pixels;
}

// The largest window at or below `window` that shows a picture of its own: the
// game's own window on Linux, the client window inside the frame under wine.
static Window pictureWindow(Display* display, Window window)
{
    Window best = window;
    // -1 when the window itself is not viewable, so any viewable descendant wins over it, even one
    // of zero area.
    long bestArea = -1;
    XWindowAttributes attributes = {};
    if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable)
        bestArea = static_cast<long>(attributes.width) * attributes.height;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return best;
    for (unsigned i = 0; i < count; ++i) {
        const Window inner = pictureWindow(display, children[i]);
        XWindowAttributes innerAttributes = {};
        if (!XGetWindowAttributes(display, inner, &innerAttributes) || innerAttributes.map_state != IsViewable) continue;
        const long area = static_cast<long>(innerAttributes.width) * innerAttributes.height;
        // XQueryTree lists children bottom-most first, so with >= a later, higher child of equal
        // area replaces an earlier one.
        if (area >= bestArea) {
            best = inner;
            bestArea = area;
        }
    }
    if (children != nullptr) XFree(children);
    return best;
}

WindowPixels readWindowPixels(const std::string& displayName, const std::string& windowId)
{
    WindowPixels pixels;
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr) return pixels;
    // The handler is process-wide and stays installed after this call returns.
    XSetErrorHandler(ignoreXError);
    // Base 0: the id may be decimal, or hex with a 0x prefix.
    const Window window = pictureWindow(display, static_cast<Window>(std::strtoul(windowId.c_str(), nullptr, 0)));
    XWindowAttributes attributes = {};
    if (XGetWindowAttributes(display, window, &attributes) && attributes.width > 0 && attributes.height > 0) {
        XImage* picture =
            XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                      static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (picture != nullptr) {
            pixels = toPixels(picture);
            XDestroyImage(picture);
        }
    }
    XCloseDisplay(display);
    return pixels;
}

bool coverAndUncover(const std::string& displayName, int x, int y, int width, int height, unsigned long colourPixel)
{
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr) return false;
    XSetWindowAttributes attributes = {};
    // override_redirect keeps the window manager from framing or moving the cover, so it lands
    // exactly on the rectangle.
    attributes.override_redirect = True;
    attributes.background_pixel = colourPixel;
    const Window cover = XCreateWindow(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                                       static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                                       CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, cover);
    // Each sync waits until the server has handled the map or the destroy, so the cover really was
    // shown before it goes.
    XSync(display, False);
    XDestroyWindow(display, cover);
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}
