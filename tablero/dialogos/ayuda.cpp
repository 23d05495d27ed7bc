/*
 * Shows the help as a modal window: one block of translated text in a scroll area, with a close
 * button under it. The text is assembled first, then measured at a fixed width, and the window's
 * size follows from that measure, so the steps depend on their order.
 */
#include "tablero/dialogos/ayuda.h"

#include "tablero/controles/controles.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tablero {

// Returns only once the window is closed. The dialog lives on the stack and owns its child
// widgets, so they go with it and nothing is kept between calls.
void mostrarAyuda(QWidget* padre) {
    QDialog dialogo(padre);
    dialogo.setWindowTitle(QCoreApplication::translate("Ayuda", "Ayuda de Tablero"));
    // Each translate call is looked up by its own source text: changing one piece drops the
    // translation of that piece alone, which then shows in Spanish.
    auto* texto = new QLabel(
        QCoreApplication::translate(
            "Ayuda",
            "Tablero prepara las lecciones que Puntal muestra a pantalla completa.\n\n"
            "• Lección: números separados por comas. Cada número es una tarjeta con ese número de "
            "bolas; un intervalo como 1-5 muestra del 1 al 5 en orden al azar.\n"
            "• Cuentas: 3+2= muestra tres tarjetas, 3 bolas («tres»), 2 («más dos») y 5 («es igual a "
            "cinco»). También 5-3= (la resta lleva =), 2x3 y 6:2; un intervalo da números distintos "
            "cada día: 1-5+1-5.\n"
            "• Números escritos: # delante muestra la cifra en vez de las bolas: #7, #1-10, #3+2=.\n"
            "• Bit: una tarjeta. «Tiempo por bit» es cuánto queda a la vista cada tarjeta, en "
            "décimas de segundo (40 = 4 s).\n"
            "• Pase: mostrar la lección entera una vez. Tras los «Pases por lección», Tablero "
            "pasa a la lección siguiente.\n"
            "• Empezar: muestra la lección de hoy; Escape la termina.\n"
            "• Avanzado...: el plan entero, el tiempo, los pases y el idioma.") +
            u'\n' +
            QCoreApplication::translate(
                "Ayuda",
                "• Plan por días…: un curso día a día. Cada día unas series de tarjetas (por ejemplo dos "
                "de cinco), mostradas en varias sesiones al día, cada una en un orden nuevo; desde el "
                "tercer día las series se mezclan. Tras los días elegidos, cada día cada serie retira "
                "sus tarjetas más bajas y entran otras nuevas, hasta la última cantidad (100 como "
                "mucho). Cada sesión es una lección del plan, de un pase: «Empezar» muestra la "
                "siguiente, y la línea «Hoy» cuenta las sesiones del día. El plan hecho es un plan "
                "como cualquier otro: Avanzado lo cambia.") +
            u' ' +
            QCoreApplication::translate(
                "Ayuda",
                "«Qué enseña» elige el paso del método: cantidades con bolas; ecuaciones con resultado "
                "hasta 10 (sumas y restas), luego hasta 20 (también multiplicaciones y divisiones); "
                "números escritos del 1 al 10, luego hasta el 100. Terminado un curso, el asistente "
                "ofrece el paso siguiente.") +
            u'\n' +
            QCoreApplication::translate(
                "Ayuda",
                "• Niño (Tablero abierto desde el menú): cada niño tiene su plan, su diario y sus voces "
                "en una carpeta propia. La lista «Niño» cambia de niño; «Añadir un niño…» crea otro.") +
            u' ' +
            QCoreApplication::translate("Ayuda",
                                        "Una voz grabada se comparte desde Avanzado, «Voz…»: «Copiar a otro "
                                        "niño» la copia a la carpeta de ese niño."),
        &dialogo);
    // Left to guess the format, QLabel could take a text with tags for HTML and run the line
    // breaks together.
    texto->setTextFormat(Qt::PlainText);
    // Wrapping makes the label's height depend on its width, which heightForWidth below relies on.
    texto->setWordWrap(true);
    // Lines of some 60 characters, the whole text in view where the screen has room for it,
    // else scrolled above "Cerrar", which stays in view.
    auto* desplazable = new QScrollArea(&dialogo);
    desplazable->setFrameShape(QFrame::NoFrame);
    // The label follows the width of the view and wraps again when the window is resized, so no
    // sideways scrolling is needed.
    desplazable->setWidgetResizable(true);
    desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    desplazable->setWidget(texto);
    // With an average character of 7 pixels this gives 420, and the height is then what the whole
    // text takes when wrapped at 420.
    const int ancho = dialogo.fontMetrics().averageCharWidth() * 60;
    desplazable->setMinimumSize(ancho, texto->heightForWidth(ancho));
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, &dialogo);
    // Close has the reject role, so the box emits rejected, never accepted; without this
    // connection the button would do nothing.
    QObject::connect(botones, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    auto* capas = new QVBoxLayout(&dialogo);
    // The stretch gives spare height to the text, not to the button row.
    capas->addWidget(desplazable, 1);
    capas->addWidget(botones);
    caberEnPantalla(&dialogo, desplazable, 4 * dialogo.fontMetrics().height());
    // Comes after the fitting to the screen, so that it reads the minimum size left by that step.
    dialogo.resize(dialogo.minimumSize());
    dialogo.exec();
}

}  // namespace tablero
