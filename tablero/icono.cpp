#include "tablero/icono.h"

QIcon iconoTablero() {
    // The picture lives in this static library: make sure the linker keeps it.
    static const bool registrado = [] {
        Q_INIT_RESOURCE(icono);
        return true;
    }();
    (void)registrado;
    return QIcon(QStringLiteral(":/tablero/icono.png"));
}
