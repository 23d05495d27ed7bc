// The program entry: hands the command line to the run routine of the program's root.
#include "puntal/frame/dios.h"
#include "puntal/platform/message_box.h"

#include <string>

int main(int argc, char** argv) {
    // The text after the program name: its arguments, joined by single blanks.
    static std::string lineaComandos;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) lineaComandos += ' ';
        lineaComandos += argv[i];
    }
    if (!ejecutarDios) {
        messagebox::showMessage("Error de programación",
                                "Tienes que crear una instancia de Dios");
        return -1;
    }
    return ejecutarDios(nullptr, nullptr, lineaComandos.c_str(), window::kShowNormal);
}
