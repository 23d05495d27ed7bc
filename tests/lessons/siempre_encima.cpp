// A small window that asks the window manager to keep it above the others, as panels and
// "always on top" windows do; it stays until killed. Usage: siempre_encima
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    Window root = DefaultRootWindow(display);
    Window window = XCreateSimpleWindow(display, root, 0, 0, 300, 100, 0, 0, WhitePixel(display, 0));
    XStoreName(display, window, "Encima");
    Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&above), 1);
    XMapWindow(display, window);
    XFlush(display);
    for (;;) {
        XEvent e;
        XNextEvent(display, &e);
    }
}
