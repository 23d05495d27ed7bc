#include "tablero/controles/icono.h"

// Q_INIT_RESOURCE declares the resource's function where it is called, so it is called out here,
// in the global namespace the resource compiler defines it in.
static void registrarIcono() { Q_INIT_RESOURCE(icono); }

namespace tablero {

QIcon iconoTablero() {
    // The picture lives in this static library: make sure the linker keeps it.
    static const bool registrado = [] {
        registrarIcono();
        return true;
    }();
    (void)registrado;
    return QIcon(QStringLiteral(":/tablero/icono.png"));
}

}  // namespace tablero
