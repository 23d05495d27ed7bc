// A clipboard manager as a desktop runs one: it owns CLIPBOARD_MANAGER, and a program that
// ends while it owns a selection asks it to keep the contents (a SAVE_TARGETS request) and
// waits for its answer. This one writes "listo" to the file given once it owns the
// selection, then the target of every request it gets, one a line, and answers each at once
// (keeping nothing). It runs until it is killed. Usage: gestor_portapapeles <file>
#include <X11/Xlib.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    const Atom gestor = XInternAtom(display, "CLIPBOARD_MANAGER", False);
    const Window ventana = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, gestor, ventana, CurrentTime);
    if (XGetSelectionOwner(display, gestor) != ventana) return 1;
    std::FILE* registro = std::fopen(argv[1], "w");
    if (!registro) return 1;
    std::fputs("listo\n", registro);
    std::fflush(registro);
    for (;;) {
        XEvent e;
        XNextEvent(display, &e);
        if (e.type != SelectionRequest) continue;
        const XSelectionRequestEvent& pedido = e.xselectionrequest;
        char* nombre = XGetAtomName(display, pedido.target);
        std::fprintf(registro, "%s\n", nombre);
        std::fflush(registro);
        XFree(nombre);
        XEvent respuesta{};
        respuesta.xselection.type = SelectionNotify;
        respuesta.xselection.requestor = pedido.requestor;
        respuesta.xselection.selection = pedido.selection;
        respuesta.xselection.target = pedido.target;
        respuesta.xselection.property = pedido.property;
        respuesta.xselection.time = pedido.time;
        XSendEvent(display, pedido.requestor, False, NoEventMask, &respuesta);
        XFlush(display);
    }
}
