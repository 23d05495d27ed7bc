#pragma once
// Data exchange between a dialog's controls and its fields. A dialog lists its controls once,
// in order, and runs that list in one direction or the other:
//   - mostrar: the fields go into the controls (numbers in unsigned decimal, texts as they
//     are, radio buttons by their flags); a control already holding the text is not touched,
//     and no change notification of a control is delivered meanwhile;
//   - leer: the controls go into the fields. The first control that fails stops the list:
//     its message is shown in a box captioned "Tablero", then the control gets the focus with
//     its whole text selected; the fields after it keep their values.
#include <cstdint>
#include <functional>
#include <optional>

#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace tablero {

class CampoContenido;

enum class Sentido { leer, mostrar };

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

private:
    void fallar(QWidget* control, const QString& mensaje);
    void numero(QLineEdit* control, uint32_t& campo, std::optional<uint32_t> (*leer)(const QString&));

    Sentido sentido_;
    bool correcto_ = true;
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

// The messages, in the dialog framework's own words.
QString mensajeEntero();
QString mensajeRango(uint32_t minimo, uint32_t maximo);

// Shows a failure message over `dueno`. The default is a message box with an exclamation icon
// and an OK button; tests install their own to collect the messages.
using Avisador = std::function<void(QWidget* dueno, const QString& mensaje)>;
// Installs `nuevo` (an empty one restores the message box) and returns the one it replaces.
Avisador ponerAvisador(Avisador nuevo);
// Shows `mensaje` over `dueno`'s window through the installed Avisador (any message of the
// dialogs, not only a failed check).
void avisar(QWidget* dueno, const QString& mensaje);

}  // namespace tablero
