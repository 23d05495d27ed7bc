// The program entry: hands the command line to the run routine of the program's root.
#include "puntal/frame/dios.h"
#include "puntal/platform/message_box.h"

#include <malloc.h>
#include <string>

int main(int argc, char** argv) {
    // A software GL driver (Mesa's, on computers without a working graphics driver) allocates
    // and frees several MB every frame. With glibc's default thresholds that memory goes back
    // to the kernel at each free and is faulted in again the next frame, which can cost as
    // much as the drawing: keep up to 64 MB of freed heap, and take blocks below 4 MB from it.
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
    // The text after the program name: its arguments, joined by single blanks.
    static std::string lineaComandos;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) lineaComandos += ' ';
        lineaComandos += argv[i];
    }
    if (!ejecutarDios) {
        messagebox::showMessage("Error de programación", "Tienes que crear una instancia de Dios");
        return -1;
    }
    return ejecutarDios(lineaComandos.c_str());
}
