/*
 * Moves values between a dialog's controls and its variables, and holds the message boxes the
 * dialogs share. When reading, a control's text goes through a parser into the variable; a
 * rejected value goes to fallar, which records it and, unless the direction is comprobar, shows it
 * through the installed Avisador. After a failure the remaining exchange calls of that pass return
 * at once, so a pass reports one problem at most. A range check relies on the number exchanged
 * just before it, so the order of calls matters.
 */
#include "tablero/controles/intercambio.h"

#include "tablero/controles/campo_contenido.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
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
    recuperarFoco(dueno);
}

// Returned by reference so that ponerAvisador can replace the shared handler in place; it is built
// on first use and starts as the message box.
Avisador& avisador() {
    static Avisador actual = cajaDeMensaje;
    return actual;
}

bool esBlanco(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

}  // namespace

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
        // Past UINT32_MAX the value stops growing, though the remaining digits are still consumed.
        // The largest result is 4294967295 * 10 + 9, far within 64 bits.
        if (valor <= UINT32_MAX) valor = valor * 10 + static_cast<uint64_t>(texto[i].unicode() - u'0');
    }
    if (!cifras) return std::nullopt;
    // Tested before the sign is applied, so "-4294967296" also reads as 4294967295.
    if (valor > UINT32_MAX) return UINT32_MAX;
    const auto magnitud = static_cast<uint32_t>(valor);
    // Unsigned subtraction wraps by definition: "-1" gives 4294967295 and "-0" gives 0.
    return negativo ? static_cast<uint32_t>(0u - magnitud) : magnitud;
}

std::optional<uint32_t> leerEntero(const QString& entero) {
    const QString texto = entero.trimmed();
    // Ten characters hold 2147483647 and keep the sum below far under the 64-bit limit. Leading
    // zeros count too: eleven characters such as "00000000001" are refused.
    if (texto.isEmpty() || texto.size() > 10) return std::nullopt;
    uint64_t valor = 0;
    for (QChar c : texto) {
        if (c < u'0' || c > u'9') return std::nullopt;
        valor = valor * 10 + static_cast<uint64_t>(c.unicode() - u'0');
    }
    // With this ceiling the result can later be cast to int32_t without changing, as Avanzado does
    // when it formats its numbers.
    if (valor > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
    return static_cast<uint32_t>(valor);
}

namespace {

QString conCampo(const QString& campo, const QString& cuerpo) {
    return campo.isEmpty() ? cuerpo : campo + QStringLiteral(": ") + cuerpo;
}

}  // namespace

QString mensajeEntero(const QString& campo) {
    return conCampo(campo, QCoreApplication::translate("Intercambio", "escriba un número entero."));
}

QString mensajeRango(const QString& campo, uint32_t minimo, uint32_t maximo) {
    return conCampo(campo,
                    QCoreApplication::translate("Intercambio", "escriba un número entero entre %1 y %2.")
                        .arg(minimo)
                        .arg(maximo));
}

QString nombreDeCampo(const QWidget* control) {
    if (!control) return {};
    // Searches the labels of the whole window, at any depth; the first one with this buddy gives
    // the name.
    for (const QLabel* etiqueta : control->window()->findChildren<QLabel*>()) {
        if (etiqueta->buddy() != control) continue;
        const QString texto = etiqueta->text();
        QString nombre;
        for (qsizetype i = 0; i < texto.size(); ++i) {
            // An ampersand marks the next character as the access key; "&&" is an ampersand.
            if (texto[i] == u'&' && i + 1 < texto.size()) ++i;
            nombre += texto[i];
        }
        // The first trim brings a closing colon to the end, the second drops a blank that stood
        // before it: "Pases : " becomes "Pases".
        nombre = nombre.trimmed();
        if (nombre.endsWith(u':')) nombre.chop(1);
        return nombre.trimmed();
    }
    return {};
}

Avisador ponerAvisador(Avisador nuevo) {
    // A moved-from std::function has an unspecified content, so the next line must give it a new
    // value before anyone calls it.
    Avisador anterior = std::move(avisador());
    avisador() = nuevo ? std::move(nuevo) : Avisador(cajaDeMensaje);
    return anterior;
}

void avisar(QWidget* dueno, const QString& mensaje) { avisador()(dueno->window(), mensaje); }

void avisarConDetalles(QWidget* dueno, const QString& mensaje, const QString& detalles) {
    QWidget* ventana = dueno->window();
    QMessageBox caja(QMessageBox::Warning, QStringLiteral("Tablero"), mensaje, QMessageBox::Ok, ventana);
    caja.setDetailedText(detalles);
    caja.exec();
    recuperarFoco(ventana);
}

bool preguntar(QWidget* dueno, const QString& pregunta) {
    QWidget* ventana = dueno->window();
    const auto respuesta = QMessageBox::question(ventana, QStringLiteral("Tablero"), pregunta,
                                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    recuperarFoco(ventana);
    return respuesta == QMessageBox::Yes;
}

void recuperarFoco(QWidget* ventana) {
    if (!ventana || !ventana->isVisible()) return;
    ventana->raise();
    ventana->activateWindow();
}

// The failure is stored before anything is shown. Focus is set after avisar returns, because the
// default box hands activation back to the window as it closes. Selecting the text lets the next
// key typed replace it.
void Intercambio::fallar(QWidget* control, const QString& mensaje) {
    correcto_ = false;
    fallido_ = control;
    mensaje_ = mensaje;
    if (sentido_ == Sentido::comprobar) return;
    avisar(control, mensaje);
    control->setFocus(Qt::OtherFocusReason);
    if (auto* linea = qobject_cast<QLineEdit*>(control)) linea->selectAll();
}

void Intercambio::numero(QLineEdit* control, uint32_t& campo) { numero(control, campo, leerSinSigno); }

void Intercambio::entero(QLineEdit* control, uint32_t& campo) { numero(control, campo, leerEntero); }

// Shared by numero() and entero(), which differ only in the parser they pass. The control is
// remembered before it is read, so that rango can name it and return the focus to it. On failure
// `campo` keeps its earlier value.
void Intercambio::numero(QLineEdit* control, uint32_t& campo,
                         std::optional<uint32_t> (*leer)(const QString&)) {
    if (!correcto_) return;
    ultimoNumero_ = control;
    if (sentido_ == Sentido::mostrar) {
        const QString texto = QString::number(campo);
        // Setting even the same text would move the cursor and clear the undo history.
        if (control->text() != texto) {
            // Without this, textChanged handlers such as Avanzado's live check would run while
            // later controls still hold old values.
            const QSignalBlocker silencio(control);
            control->setText(texto);
        }
        return;
    }
    if (auto valor = leer(control->text())) campo = *valor;
    else fallar(control, mensajeEntero(nombreDeCampo(control)));
}

// Must follow numero() or entero() in the same pass, since a failure is reported on the control
// they remembered. Both limits are allowed: with 1 to 3, a 0 or a 4 fails.
void Intercambio::rango(uint32_t valor, uint32_t minimo, uint32_t maximo) {
    if (!correcto_ || !lee()) return;
    if (valor < minimo || valor > maximo)
        fallar(ultimoNumero_, mensajeRango(nombreDeCampo(ultimoNumero_), minimo, maximo));
}

void Intercambio::texto(QLineEdit* control, QString& campo) {
    if (!correcto_) return;
    if (lee()) {
        campo = control->text();
    } else if (control->text() != campo) {
        const QSignalBlocker silencio(control);
        control->setText(campo);
    }
}

void Intercambio::texto(CampoContenido* control, QString& campo) {
    if (!correcto_) return;
    if (lee()) {
        campo = control->texto();
    } else if (control->texto() != campo) {
        const QSignalBlocker silencio(control);
        control->ponerTexto(campo);
    }
}

void Intercambio::marca(QAbstractButton* control, bool& campo) {
    if (!correcto_) return;
    if (lee()) {
        campo = control->isChecked();
    } else if (control->isChecked() != campo) {
        // An exclusive radio button cannot be unchecked directly.
        const QSignalBlocker silencio(control);
        // The button's own setting is saved and put back. While it is off, checking this button
        // does not uncheck its siblings, so each button of a group needs its own marca call.
        const bool exclusivo = control->autoExclusive();
        control->setAutoExclusive(false);
        control->setChecked(campo);
        control->setAutoExclusive(exclusivo);
    }
}

}  // namespace tablero
