#include "tablero/dialogos/ayuda.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace tablero {

void mostrarAyuda(QWidget* padre) {
    QDialog dialogo(padre);
    dialogo.setWindowTitle(QCoreApplication::translate("Ayuda", "Ayuda de Tablero"));
    auto* texto = new QLabel(
        QCoreApplication::translate(
            "Ayuda",
            "Tablero prepara las lecciones que Puntal muestra a pantalla completa.\n\n"
            "• Lección: números separados por comas. Cada número es una tarjeta con ese número de "
            "bolas; un intervalo como 1-5 muestra del 1 al 5 en orden al azar.\n"
            "• Bit: una tarjeta. «Tiempo por bit» es cuánto queda a la vista cada tarjeta, en "
            "décimas de segundo (40 = 4 s).\n"
            "• Pase: mostrar la lección entera una vez. Tras los «Pases por lección», Tablero "
            "pasa a la lección siguiente.\n"
            "• Empezar: muestra la lección de hoy; Escape la termina.\n"
            "• Avanzado...: el plan entero, el tiempo, los pases y el idioma."),
        &dialogo);
    texto->setTextFormat(Qt::PlainText);
    texto->setWordWrap(true);
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, &dialogo);
    QObject::connect(botones, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    auto* capas = new QVBoxLayout(&dialogo);
    capas->addWidget(texto);
    capas->addWidget(botones);
    dialogo.setMinimumWidth(dialogo.fontMetrics().averageCharWidth() * 60);
    dialogo.exec();
}

}  // namespace tablero
