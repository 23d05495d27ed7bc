// Records one number of a voice as the voice dialog does, for the tests that run it against
// their own sound server: grabar_voz <number> <voice> <milliseconds>. Exit status 0 when the
// take was stored, 2 without a microphone, 3 when it was refused (silent or too long), 1 when
// it could not be written.
#include "tablero/sonido/grabadora.h"
#include "tablero/sonido/toma.h"
#include "tablero/sonido/voz.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) return 64;
    const int numero = QString(argv[1]).toInt();
    const QString voz = argv[2];
    tablero::Grabadora grabadora;
    if (!grabadora.empezar()) return 2;
    std::puts("grabando");
    std::fflush(stdout);
    int estado = 0;
    QTimer::singleShot(QString(argv[3]).toInt(), [&] {
        const tablero::Toma toma = tablero::prepararToma(grabadora.parar());
        if (toma.estado != tablero::Toma::Estado::correcta) estado = 3;
        else if (tablero::guardarGrabacion(numero, voz, toma.muestras) != common::FileProblem::none)
            estado = 1;
        app.quit();
    });
    app.exec();
    return estado;
}
