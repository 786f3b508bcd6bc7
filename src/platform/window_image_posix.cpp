#include "platform/window_image.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>

#define GLFW_INCLUDE_NONE   // no GL here
#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

// The server answers a refused attach (a server on another machine, or one
// that may not see the game's memory) with an error event, which Xlib hands
// to a handler that takes no pointer of ours; the default one ends the process.
static bool attachRefused = false;

static int noteRefusedAttach(Display*, XErrorEvent*)
{
    attachRefused = true;
    return 0;
}

// Whether an image's pixels are 32-bit words, red, green and blue bytes from the
// top down and the lowest byte first: the blue, green, red order GL reads.
static bool takesBlueGreenRedPixels(const XImage& picture)
{
    return picture.bits_per_pixel == 32 && picture.byte_order == LSBFirst && picture.red_mask == 0xff0000 &&
           picture.green_mask == 0x00ff00 && picture.blue_mask == 0x0000ff && picture.bytes_per_line % 4 == 0;
}

// Asks the server to map the segment too; false when it refused.
static bool attachSegment(Display* display, XShmSegmentInfo& segment)
{
    XSync(display, False);   // errors of earlier requests are not this one's
    attachRefused = false;
    const XErrorHandler previous = XSetErrorHandler(noteRefusedAttach);
    const Status attached = XShmAttach(display, &segment);
    XSync(display, False);
    XSetErrorHandler(previous);
    return attached != 0 && !attachRefused;
}

// Gives back what openWindowImage took before it failed.
static void dropImage(XImage* picture, XShmSegmentInfo* segment)
{
    if (segment != nullptr && segment->shmaddr != nullptr && segment->shmaddr != reinterpret_cast<char*>(-1))
        shmdt(segment->shmaddr);
    if (picture != nullptr) {
        picture->data = nullptr;   // the segment's memory, not Xlib's to free
        XDestroyImage(picture);
    }
    std::free(segment);
}

bool openWindowImage(WindowImage& image, void* glfwWindow, int width, int height)
{
    if (glfwGetPlatform() != GLFW_PLATFORM_X11 || glfwWindow == nullptr || width <= 0 || height <= 0) return false;
    Display* display = glfwGetX11Display();
    const Window window = glfwGetX11Window(static_cast<GLFWwindow*>(glfwWindow));
    if (display == nullptr || window == None || !XShmQueryExtension(display)) return false;
    XWindowAttributes attributes = {};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.depth != 24) return false;

    auto* segment = static_cast<XShmSegmentInfo*>(std::calloc(1, sizeof(XShmSegmentInfo)));
    if (segment == nullptr) return false;
    XImage* picture = XShmCreateImage(display, attributes.visual, 24, ZPixmap, nullptr, segment,
                                      static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (picture == nullptr || !takesBlueGreenRedPixels(*picture)) {
        dropImage(picture, segment);
        return false;
    }
    segment->shmid = shmget(IPC_PRIVATE, static_cast<size_t>(picture->bytes_per_line) * static_cast<size_t>(height),
                            IPC_CREAT | 0600);
    if (segment->shmid < 0) {
        dropImage(picture, segment);
        return false;
    }
    segment->shmaddr = static_cast<char*>(shmat(segment->shmid, nullptr, 0));
    segment->readOnly = False;
    const bool mapped = segment->shmaddr != reinterpret_cast<char*>(-1);
    const bool attached = mapped && attachSegment(display, *segment);
    // Marked for removal at once: it goes when both sides let go, even when the game is killed.
    shmctl(segment->shmid, IPC_RMID, nullptr);
    if (!attached) {
        dropImage(picture, segment);
        return false;
    }
    picture->data = segment->shmaddr;

    image.pixels = reinterpret_cast<unsigned char*>(segment->shmaddr);
    image.width = width;
    image.height = height;
    image.rowPixels = picture->bytes_per_line / 4;
    image.putPending = false;
    image.display = display;
    image.window = window;
    image.context = XCreateGC(display, window, 0, nullptr);
    image.image = picture;
    image.segment = segment;
    return true;
}

void waitForWindowImage(WindowImage& image)
{
    if (!image.putPending) return;
    XSync(static_cast<Display*>(image.display), False);
    image.putPending = false;
}

void putWindowImage(WindowImage& image)
{
    if (image.image == nullptr) return;
    Display* display = static_cast<Display*>(image.display);
    XShmPutImage(display, image.window, static_cast<GC>(image.context), static_cast<XImage*>(image.image), 0, 0, 0,
                 0, static_cast<unsigned>(image.width), static_cast<unsigned>(image.height), False);
    XFlush(display);
    image.putPending = true;
}

void closeWindowImage(WindowImage& image)
{
    if (image.image == nullptr) return;
    Display* display = static_cast<Display*>(image.display);
    auto* segment = static_cast<XShmSegmentInfo*>(image.segment);
    XShmDetach(display, segment);
    XFreeGC(display, static_cast<GC>(image.context));
    XSync(display, False);
    dropImage(static_cast<XImage*>(image.image), segment);
    image = WindowImage{};
}

// raylib ends every frame with GLFW's buffer swap and offers no way to leave it
// out, so the link sends raylib's call here (see CMakeLists.txt), and this flag
// carries the one frame's request; the swap is GLFW's own otherwise.
static bool swapSkipped = false;

void skipNextBufferSwap()
{
    swapSkipped = true;
}

extern "C" void __real_glfwSwapBuffers(GLFWwindow* window);

extern "C" void __wrap_glfwSwapBuffers(GLFWwindow* window)
{
    if (swapSkipped) {
        swapSkipped = false;
        return;
    }
    __real_glfwSwapBuffers(window);
}
