#pragma once
// A dialog's number fields checked while the adult types, without interrupting: the field that
// fails is marked (a tinted background) and one line of the dialog says its message in words.
// The message box comes only when the adult leaves the marked field for another control, or
// when a button asks for the values (`confirmar`).
#include <QList>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <functional>

#include "tablero/controles/intercambio.h"

class QLabel;
class QLineEdit;

namespace tablero {

class ComprobacionEnLinea : public QObject {
public:
    // `lista` runs the dialog's exchange list in the direction given and returns the exchange;
    // `linea` is the line that says the message; leaving any of `campos` while it is the
    // marked one brings the box.
    ComprobacionEnLinea(QLabel* linea, std::function<Intercambio(Sentido)> lista,
                        const QList<QLineEdit*>& campos);

    // Checks quietly: true when every field passes (any mark goes); otherwise the failing field
    // is marked and the line says why.
    bool comprobar();
    // Takes the mark and the line away.
    void limpiar();
    // With a field marked, reads the fields aloud (the box, then the focus on the failing
    // field) and says whether they pass now; true at once when none is marked.
    bool confirmar();
    // The marked field, if any.
    QWidget* marcado() const { return marcado_; }
    // The line takes no room while there is nothing to say (in a laid-out dialog whose height
    // is short on a small screen).
    void mostrarSoloConAviso();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Runs the list in `sentido`; the mark and the line follow what it found.
    bool intercambiar(Sentido sentido);
    void marcar(QWidget* control, const QString& mensaje);

    QLabel* linea_;
    std::function<Intercambio(Sentido)> lista_;
    QPointer<QWidget> marcado_;
    QPalette paletaOriginal_;
    bool soloConAviso_ = false;
};

}  // namespace tablero
