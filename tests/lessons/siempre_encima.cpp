// A small window that asks the window manager to keep it above the others, as panels and
// "always on top" windows do; it stays until killed. Usage: siempre_encima
//
// With a place, a panel instead: a dock window there whose strut reserves the screen from its
// top edge down to the bottom of the whole X screen, over the panel's own width, as a panel at
// the bottom of a monitor sets it (struts are measured from the edges of the whole screen, so
// the strut also covers any monitor below). Usage: siempre_encima x y width height
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    Window root = DefaultRootWindow(display);
    const bool panel = argc == 5;
    const int x = panel ? std::atoi(argv[1]) : 0, y = panel ? std::atoi(argv[2]) : 0;
    const unsigned width = panel ? unsigned(std::atoi(argv[3])) : 300,
                   height = panel ? unsigned(std::atoi(argv[4])) : 100;
    Window window = XCreateSimpleWindow(display, root, x, y, width, height, 0, 0,
                                        panel ? 0x404040 : WhitePixel(display, 0));
    XStoreName(display, window, panel ? "Panel" : "Encima");
    if (panel) {
        Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(&dock), 1);
        XWindowAttributes screen;
        XGetWindowAttributes(display, root, &screen);
        // left, right, top, bottom, then the start and end of each: the bottom's are the x range.
        long strut[12] = {0, 0, 0, long(screen.height - y), 0, 0, 0, 0, 0, 0, x, long(x + width - 1)};
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL,
                        32, PropModeReplace, reinterpret_cast<unsigned char*>(strut), 12);
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(strut), 4);
    } else {
        Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<unsigned char*>(&above), 1);
    }
    XMapWindow(display, window);
    XFlush(display);
    for (;;) {
        XEvent e;
        XNextEvent(display, &e);
    }
}
