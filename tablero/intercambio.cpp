/*
 * Moves values between a form's controls and its variables, in the direction given by sentido_,
 * and shows the warnings that reading can cause. A form calls numero, entero, rango, texto and
 * marca one after another on the same object. The first failure clears correcto_, shows its
 * message and focuses the control; the later calls then return at once, so the user gets one
 * message at a time. rango has to follow the number it checks, because it reports on
 * ultimoNumero_.
 */
#include "tablero/intercambio.h"

#include "tablero/campo_contenido.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>

namespace tablero {

namespace {

// A control shows its text in at most this many characters to a number reader.
constexpr qsizetype kLargoNumero = 63;

void cajaDeMensaje(QWidget* dueno, const QString& mensaje) {
    QMessageBox caja(QMessageBox::Warning, QStringLiteral("Tablero"), mensaje, QMessageBox::Ok, dueno);
    caja.exec();
}

// A static inside a function is built on first use, so a warning works however early it is asked
// for.
Avisador& avisador() {
    static Avisador actual = cajaDeMensaje;
    return actual;
}

bool esBlanco(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

}  // namespace

// Lenient reading: skips leading blanks, takes a sign and stops at the first character that is not
// a digit. "12abc" gives 12, "-1" wraps to 4294967295 and "abc" gives nothing.
std::optional<uint32_t> leerSinSigno(const QString& entero) {
    const QString texto = entero.left(kLargoNumero);
    qsizetype i = 0;
    while (i < texto.size() && esBlanco(texto[i])) ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == u'+' || texto[i] == u'-')) negativo = texto[i++] == u'-';
    uint64_t valor = 0;
    bool cifras = false;
    for (; i < texto.size() && texto[i] >= u'0' && texto[i] <= u'9'; ++i) {
        cifras = true;
        // Growth stops once the limit is passed, so 64 bits cannot overflow however many digits
        // follow; the excess is clamped below, before the sign is applied.
        if (valor <= UINT32_MAX) valor = valor * 10 + static_cast<uint64_t>(texto[i].unicode() - u'0');
    }
    if (!cifras) return std::nullopt;
    if (valor > UINT32_MAX) return UINT32_MAX;
    const auto magnitud = static_cast<uint32_t>(valor);
    return negativo ? static_cast<uint32_t>(0u - magnitud) : magnitud;
}

std::optional<uint32_t> leerEntero(const QString& entero) {
    const QString texto = entero.trimmed();
    // Ten digits hold the largest value accepted, 2147483647, and cannot overflow 64 bits. Leading
    // zeros count towards the ten.
    if (texto.isEmpty() || texto.size() > 10) return std::nullopt;
    uint64_t valor = 0;
    for (QChar c : texto) {
        if (c < u'0' || c > u'9') return std::nullopt;
        valor = valor * 10 + static_cast<uint64_t>(c.unicode() - u'0');
    }
    if (valor > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
    return static_cast<uint32_t>(valor);
}

QString mensajeEntero() {
    return QCoreApplication::translate("Intercambio", "Please enter a positive integer.");
}

QString mensajeRango(uint32_t minimo, uint32_t maximo) {
    return QCoreApplication::translate("Intercambio", "Please enter an integer between %1 and %2.")
        .arg(minimo)
        .arg(maximo);
}

// Returns the previous function so a caller can restore it. An empty one brings back the message
// box, so avisar has something to call.
Avisador ponerAvisador(Avisador nuevo) {
    Avisador anterior = std::move(avisador());
    avisador() = nuevo ? std::move(nuevo) : Avisador(cajaDeMensaje);
    return anterior;
}

void avisar(QWidget* dueno, const QString& mensaje) { avisador()(dueno->window(), mensaje); }

void Intercambio::fallar(QWidget* control, const QString& mensaje) {
    correcto_ = false;
    avisar(control, mensaje);
    // After the message, so that the focus ends on the control with its text selected for
    // retyping.
    control->setFocus(Qt::OtherFocusReason);
    if (auto* linea = qobject_cast<QLineEdit*>(control)) linea->selectAll();
}

void Intercambio::numero(QLineEdit* control, uint32_t& campo) { numero(control, campo, leerSinSigno); }

void Intercambio::entero(QLineEdit* control, uint32_t& campo) { numero(control, campo, leerEntero); }

void Intercambio::numero(QLineEdit* control, uint32_t& campo,
                         std::optional<uint32_t> (*leer)(const QString&)) {
    if (!correcto_) return;
    ultimoNumero_ = control;
    if (sentido_ == Sentido::mostrar) {
        const QString texto = QString::number(campo);
        // Equal text is left alone, which keeps the cursor where it is; the blocker keeps a change
        // made here from looking like typing.
        if (control->text() != texto) {
            const QSignalBlocker silencio(control);
            control->setText(texto);
        }
        return;
    }
    if (auto valor = leer(control->text())) campo = *valor;
    else fallar(control, mensajeEntero());
}

void Intercambio::rango(uint32_t valor, uint32_t minimo, uint32_t maximo) {
    if (!correcto_ || sentido_ != Sentido::leer) return;
    // Both limits are allowed values.
    if (valor < minimo || valor > maximo) fallar(ultimoNumero_, mensajeRango(minimo, maximo));
}

void Intercambio::texto(QLineEdit* control, QString& campo) {
    if (!correcto_) return;
    if (sentido_ == Sentido::leer) {
        campo = control->text();
    } else if (control->text() != campo) {
        const QSignalBlocker silencio(control);
        control->setText(campo);
    }
}

void Intercambio::texto(CampoContenido* control, QString& campo) {
    if (!correcto_) return;
    if (sentido_ == Sentido::leer) {
        campo = control->texto();
    } else if (control->texto() != campo) {
        const QSignalBlocker silencio(control);
        control->ponerTexto(campo);
    }
}

void Intercambio::marca(QAbstractButton* control, bool& campo) {
    if (!correcto_) return;
    if (sentido_ == Sentido::leer) {
        campo = control->isChecked();
    } else if (control->isChecked() != campo) {
        // An exclusive radio button cannot be unchecked directly.
        const QSignalBlocker silencio(control);
        const bool exclusivo = control->autoExclusive();
        // Lifted for the change and then restored.
        control->setAutoExclusive(false);
        control->setChecked(campo);
        control->setAutoExclusive(exclusivo);
    }
}

}  // namespace tablero
