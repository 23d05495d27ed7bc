#include "tablero/controles/comprobacion_en_linea.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace tablero {

namespace {

// The tint of a marked field, and the colour of the line's words (readable on the dialog).
const QColor kFondoMarcado(0xff, 0xe0, 0xe0);
const QColor kTextoAviso(0xa0, 0x00, 0x00);

}  // namespace

ComprobacionEnLinea::ComprobacionEnLinea(QLabel* linea, std::function<Intercambio(Sentido)> lista,
                                         const QList<QLineEdit*>& campos)
    : QObject(linea), linea_(linea), lista_(std::move(lista)) {
    QPalette colores = linea_->palette();
    colores.setColor(QPalette::WindowText, kTextoAviso);
    linea_->setPalette(colores);
    for (QLineEdit* campo : campos) campo->installEventFilter(this);
}

bool ComprobacionEnLinea::comprobar() { return intercambiar(Sentido::comprobar); }

bool ComprobacionEnLinea::confirmar() { return !marcado_ || intercambiar(Sentido::leer); }

bool ComprobacionEnLinea::intercambiar(Sentido sentido) {
    const Intercambio dx = lista_(sentido);
    if (dx.correcto()) limpiar();
    else marcar(dx.fallido(), dx.mensaje());
    return dx.correcto();
}

void ComprobacionEnLinea::marcar(QWidget* control, const QString& mensaje) {
    if (control != marcado_) {
        limpiar();
        marcado_ = control;
        paletaOriginal_ = control->palette();
        QPalette tinte = paletaOriginal_;
        tinte.setColor(QPalette::Base, kFondoMarcado);
        control->setPalette(tinte);
    }
    linea_->setText(mensaje);
    linea_->setAccessibleDescription(mensaje);
    if (soloConAviso_) linea_->show();
}

void ComprobacionEnLinea::limpiar() {
    if (marcado_) marcado_->setPalette(paletaOriginal_);
    marcado_ = nullptr;
    linea_->clear();
    if (soloConAviso_) linea_->hide();
}

void ComprobacionEnLinea::mostrarSoloConAviso() {
    soloConAviso_ = true;
    linea_->setVisible(marcado_ != nullptr);
}

bool ComprobacionEnLinea::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::FocusOut || objeto != marcado_) return false;
    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
    // Another window (a box, a menu) taking the keyboard is no leaving.
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) return false;
    // A button clicked or reached by its access key asks for the values itself, if it needs them.
    const bool tecla = motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason;
    if (!tecla && qobject_cast<QAbstractButton*>(QApplication::focusWidget())) return false;
    // After the focus has settled: no box inside a change of focus.
    QTimer::singleShot(0, this, [this] { confirmar(); });
    return false;
}

}  // namespace tablero
