#pragma once
// Data exchange between a dialog's controls and its fields. A dialog lists its controls once,
// in order, and runs that list in one direction or the other:
//   - mostrar: the fields go into the controls (numbers in unsigned decimal, texts as they
//     are, radio buttons by their flags); a control already holding the text is not touched,
//     and no change notification of a control is delivered meanwhile;
//   - leer: the controls go into the fields. The first control that fails stops the list:
//     its message is shown in a box captioned "Tablero", then the control gets the focus with
//     its whole text selected; the fields after it keep their values;
//   - comprobar: as leer, but a failure is only recorded (`fallido`, `mensaje`): no box, and
//     the focus stays where it is.
// A message names its field by the text of the label whose buddy the control is.
#include <cstdint>
#include <functional>
#include <optional>

#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace tablero {

class CampoContenido;

enum class Sentido { leer, mostrar, comprobar };

class Intercambio {
public:
    explicit Intercambio(Sentido sentido) : sentido_(sentido) {}

    void numero(QLineEdit* control, uint32_t& campo);
    // As numero(), but the control must hold a whole number and nothing else (leerEntero).
    void entero(QLineEdit* control, uint32_t& campo);
    // Checks the value that the last numero() read: from `minimo` to `maximo`, as unsigned.
    // Only when reading; the value stays in its field even when it fails.
    void rango(uint32_t valor, uint32_t minimo, uint32_t maximo);
    void texto(QLineEdit* control, QString& campo);
    void texto(CampoContenido* control, QString& campo);
    void marca(QAbstractButton* control, bool& campo);

    // True while no control has failed.
    bool correcto() const { return correcto_; }
    // The control that failed and its message (null and empty while none has).
    QWidget* fallido() const { return fallido_; }
    const QString& mensaje() const { return mensaje_; }

private:
    bool lee() const { return sentido_ != Sentido::mostrar; }
    void fallar(QWidget* control, const QString& mensaje);
    void numero(QLineEdit* control, uint32_t& campo, std::optional<uint32_t> (*leer)(const QString&));

    Sentido sentido_;
    bool correcto_ = true;
    QWidget* fallido_ = nullptr;
    QString mensaje_;
    QLineEdit* ultimoNumero_ = nullptr;
};

// A number the way "%u" reads it from the first 63 characters of a control: blanks skipped,
// an optional sign, then the digits up to the first other character. A minus sign wraps the
// value to a large unsigned number; a value beyond 32 bits reads as the largest one. Nothing
// when no digit follows.
std::optional<uint32_t> leerSinSigno(const QString& texto);

// A number written as the file keeps it ("%d" of a value of 0 or more): digits only, blanks
// around them allowed, at most 2147483647. Nothing for a sign, a letter after the digits
// ("2s"), an empty text or a larger value.
std::optional<uint32_t> leerEntero(const QString& texto);

// The messages, in the dialog's language, each naming its field: "Lección de hoy: escriba un
// número entero entre 1 y 3.".
QString mensajeEntero(const QString& campo);
QString mensajeRango(const QString& campo, uint32_t minimo, uint32_t maximo);
// The name of `control`'s field: the text of the label whose buddy it is, without its access
// key mark and closing colon ("Lección de hoy"); empty when no label names it.
QString nombreDeCampo(const QWidget* control);

// Shows a failure message over `dueno`. The default is a message box with an exclamation icon
// and an OK button; tests install their own to collect the messages.
using Avisador = std::function<void(QWidget* dueno, const QString& mensaje)>;
// Installs `nuevo` (an empty one restores the message box) and returns the one it replaces.
Avisador ponerAvisador(Avisador nuevo);
// Shows `mensaje` over `dueno`'s window through the installed Avisador (any message of the
// dialogs, not only a failed check).
void avisar(QWidget* dueno, const QString& mensaje);
// Shows `mensaje` over `dueno`'s window in a box whose details button holds `detalles` (the
// box itself, whatever Avisador is installed: tests find it as the active modal window).
void avisarConDetalles(QWidget* dueno, const QString& mensaje, const QString& detalles);
// Asks `pregunta` over `dueno`'s window, "Sí" or "No" ("No" when Enter is pressed at once);
// true for "Sí".
bool preguntar(QWidget* dueno, const QString& pregunta);
// After a box over `ventana` closes, the keyboard goes back to `ventana` (a window manager may
// otherwise leave no window with the focus).
void recuperarFoco(QWidget* ventana);

}  // namespace tablero
