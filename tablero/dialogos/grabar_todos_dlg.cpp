/*
 * Puts a recording session on screen and turns keys into its commands. The session does the
 * recording and moves from step to step; at each `cambio` signal, mostrar() rebuilds the texts and
 * the level from what the session reports, so the dialog holds no recording state of its own. The
 * constructor only prepares the window: empezar() has to be called for the recording to start.
 */
#include "tablero/dialogos/grabar_todos_dlg.h"

#include "tablero/controles/icono.h"
#include "tablero/sonido/sesion.h"
#include "tablero/sonido/voz.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

using namespace tablero;

// The session is a child of the dialog and is destroyed with it. `sonidos` is moved into it, so
// the body must ask the session for the sounds and not the emptied parameter.
GrabarTodosDlg::GrabarTodosDlg(std::vector<std::string> sonidos, const QString& voz,
                               common::BuiltInVoice idioma, QWidget* padre)
    : QDialog(padre), idioma_(idioma), sesion_(new SesionDeGrabacion(std::move(sonidos), voz, this)) {
    setWindowTitle(tr("Grabar todos"));
    setWindowIcon(iconoTablero());
    numero_ = new QLabel(this);
    numero_->setObjectName(QStringLiteral("numero"));
    numero_->setAlignment(Qt::AlignCenter);
    QFont grande = numero_->font();
    grande.setPointSizeF(grande.pointSizeF() * 3);
    grande.setBold(true);
    numero_->setFont(grande);
    estado_ = new QLabel(this);
    estado_->setObjectName(QStringLiteral("estado"));
    estado_->setAlignment(Qt::AlignCenter);
    estado_->setWordWrap(true);
    QFont medio = estado_->font();
    medio.setPointSizeF(medio.pointSizeF() * 1.5);
    estado_->setFont(medio);
    nivel_ = new QProgressBar(this);
    nivel_->setObjectName(QStringLiteral("nivel"));
    nivel_->setRange(0, 100);
    nivel_->setTextVisible(false);
    cuenta_ = new QLabel(this);
    cuenta_->setObjectName(QStringLiteral("cuenta"));
    auto* teclas = new QLabel(tr("Intro o Espacio: el siguiente · R: grabarlo otra vez · Esc: parar (lo "
                                 "grabado se queda)"),
                              this);
    teclas->setWordWrap(true);
    // Room for the longest number and word, and for three lines of what to do now (why a take
    // was not kept, and what comes), within the screen.
    estado_->setMinimumHeight(QFontMetrics(medio).lineSpacing() * 3);
    const int ancho = QFontMetrics(grande).horizontalAdvance(QStringLiteral("77 — setenta y siete")) + 40;
    // Without a parent the dialog's own screen is used. If 800 pixels are available across, the
    // minimum width below is held to 780 even when the text asks for more.
    const QRect pantalla = (padre ? padre->screen() : screen())->availableGeometry();
    setMinimumWidth(std::min(ancho, pantalla.width() - 20));
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(numero_, 1);
    todo->addWidget(estado_);
    todo->addWidget(nivel_);
    todo->addWidget(cuenta_);
    todo->addWidget(teclas);
    connect(sesion_, &SesionDeGrabacion::cambio, this, &GrabarTodosDlg::mostrar);
    // Called by hand because no signal has come yet; otherwise the labels would be blank until the
    // session's first change.
    mostrar();
}

bool GrabarTodosDlg::empezar() { return sesion_->empezar(); }

void GrabarTodosDlg::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The same keys close the dialog once the session is over, and accept() does not stop
        // anything; before that they only move the session on.
        if (sesion_->paso() == SesionDeGrabacion::Paso::terminada) accept();
        else sesion_->seguir();
        break;
    case Qt::Key_R:
        sesion_->repetir();
        break;
    default:
        // Escape lands here: QDialog turns it into reject(), and the override below stops the
        // session.
        QDialog::keyPressEvent(evento);
    }
}

void GrabarTodosDlg::reject() {
    // Escape or the window closed: stopped at once, what was kept stays.
    sesion_->detener();
    // Comes after the stop, so the session has been told to end before the dialog hides and a
    // modal caller gets control back.
    QDialog::reject();
}

void GrabarTodosDlg::mostrar() {
    using Paso = SesionDeGrabacion::Paso;
    const std::string sonido = sesion_->sonido();
    const QString palabra = palabraDeSonido(sonido, idioma_);
    // A number with its word; a word alone.
    numero_->setText(sesion_->paso() == Paso::terminada || sonido.empty() ? QString()
                     : esPalabra(sonido)
                         ? palabra
                         : QStringLiteral("%1 — %2").arg(QString::fromStdString(sonido), palabra));
    // Outside the two steps that listen, the bar is set to 0, so the last level heard does not
    // linger on it.
    nivel_->setValue(sesion_->paso() == Paso::grabando || sesion_->paso() == Paso::hable ? sesion_->nivel()
                                                                                         : 0);
    cuenta_->setText(tr("Grabados en esta sesión: %1 de %2").arg(sesion_->guardados()).arg(sesion_->total()));
    QString porQue;
    // A rejected take is explained together with the step that follows it, so the reason stays in
    // view while the adult is told what to do next.
    if (const auto defecto = sesion_->ultimoDefecto()) {
        switch (*defecto) {
        case Toma::Estado::silencio:
            porQue = tr("No se ha oído nada.");
            break;
        case Toma::Estado::larga:
            // The limit is written by hand in the text; it has to be changed here too if the
            // length allowed for a take changes.
            porQue = tr("Ha durado más de 1,49 segundos: diga solo «%1».").arg(palabra);
            break;
        case Toma::Estado::baja:
            porQue = tr("Ha sonado muy bajo: acérquese al micrófono.");
            break;
        case Toma::Estado::saturada:
            porQue = tr("Ha sonado tan fuerte que se satura: aléjese un poco del micrófono.");
            break;
        case Toma::Estado::cortadaAlPrincipio:
            porQue = tr("Ha empezado a hablar antes de tiempo: espere a «Diga…».");
            break;
        case Toma::Estado::cortadaAlFinal:
            porQue = tr("Se ha cortado al final: calle en cuanto lo haya dicho.");
            break;
        // Gives no reason of its own, but the line after the switch would still say that the take
        // was not kept. ultimoDefecto() must therefore be empty after a good take.
        case Toma::Estado::correcta:
            break;
        }
        porQue += u' ' + tr("No se ha guardado: otra vez.");
    }
    QString que;
    // There is no default case: a step added to the enum without a case here would leave the
    // instruction blank.
    switch (sesion_->paso()) {
    case Paso::midiendo:
        que = tr("Silencio, un momento: escuchando la sala…");
        break;
    case Paso::hable:
        que = tr("Diga «%1».").arg(palabra);
        break;
    case Paso::grabando:
        que = tr("Grabando…");
        break;
    case Paso::oyendo:
        que = tr("Guardado. Así suena: Intro para seguir ya, R para repetirlo.");
        break;
    case Paso::terminada:
        // The order decides which message wins: a silent microphone comes before a general
        // failure, and both before an empty list. The plain ending is what remains.
        que = sesion_->mudo()
                  ? tr("No llega sonido del micrófono: compruebe que está conectado y activado en "
                       "los ajustes de sonido del sistema.")
              : sesion_->fallo()      ? tr("No se ha podido grabar o guardar en esta carpeta: se ha parado.")
              : sesion_->total() == 0 ? tr("Ya está todo grabado.")
                                      : tr("Terminado. Intro para cerrar.");
        break;
    }
    // With a defect, the reason goes on its own line above the instruction; this is why the label
    // reserves three lines.
    estado_->setText(porQue.isEmpty() ? que : porQue + u'\n' + que);
}
