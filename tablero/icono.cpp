#include "tablero/icono.h"

#include <QFile>

QIcon iconoTablero() {
#ifdef TABLERO_ICONO
    // The picture lives in this static library: make sure the linker keeps it.
    static const bool registrado = [] {
        Q_INIT_RESOURCE(icono);
        return true;
    }();
    (void)registrado;
#endif
    const QString ruta = QStringLiteral(":/tablero/icono.png");
    return QFile::exists(ruta) ? QIcon(ruta) : QIcon();
}
