// Records a voice as the voice dialog does, for the tests that run it against their own sound
// server:
//   grabar_voz <sound> <voice> <milliseconds>: one take of that length ("7", "MAS"). Exit status 0 when the
//     take was stored, 2 without a microphone, 3 when it was refused (silent or too long), 1
//     when it could not be written.
//   grabar_voz todos <voice> <lesson>: "Grabar todos" for the lesson's numbers and words not
//     recorded yet, to the end of the sitting. Exit status 0 at the end, 2 without a microphone, 1 when a
//     take could not be stored.
#include "tablero/sonido/grabadora.h"
#include "tablero/sonido/sesion.h"
#include "tablero/sonido/toma.h"
#include "tablero/sonido/voz.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

int grabarTodos(QCoreApplication& app, const QString& voz, const QString& leccion) {
    const std::vector<std::string> delPlan = tablero::sonidosDelPlan({leccion});
    std::vector<std::string> sonidos = tablero::porGrabar(delPlan, voz);
    std::erase_if(sonidos, [&](const std::string& s) {
        return std::find(delPlan.begin(), delPlan.end(), s) == delPlan.end();
    });
    tablero::SesionDeGrabacion sesion(sonidos, voz);
    QObject::connect(&sesion, &tablero::SesionDeGrabacion::cambio, &app, [&] {
        if (sesion.paso() == tablero::SesionDeGrabacion::Paso::terminada) app.quit();
    });
    if (!sesion.empezar()) return 2;
    if (sesion.paso() != tablero::SesionDeGrabacion::Paso::terminada) app.exec();
    return sesion.fallo() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) return 64;
    if (QString(argv[1]) == QLatin1String("todos")) return grabarTodos(app, argv[2], argv[3]);
    const std::string sonido = argv[1];
    const QString voz = argv[2];
    tablero::Grabadora grabadora;
    if (!grabadora.empezar()) return 2;
    std::puts("grabando");
    std::fflush(stdout);
    int estado = 0;
    QTimer::singleShot(QString(argv[3]).toInt(), [&] {
        const tablero::Toma toma = tablero::prepararToma(grabadora.parar());
        if (toma.estado != tablero::Toma::Estado::correcta) estado = 3;
        else if (tablero::guardarGrabacion(sonido, voz, toma.muestras) != common::FileProblem::none)
            estado = 1;
        app.quit();
    });
    app.exec();
    return estado;
}
