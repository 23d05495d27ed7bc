#pragma once
// Building the controls of a dialog layout, placed in dialog units.
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tablero {

class Unidades;

// A one-line edit that scrolls horizontally.
QLineEdit* crearEdicion(QWidget* padre, const Unidades& u, const char* nombre, int x, int y, int ancho,
                        int alto);
// A plain-text label; its words wrap at its width.
QLabel* crearEtiqueta(QWidget* padre, const Unidades& u, const QString& texto, int x, int y, int ancho,
                      int alto);
// A push button; the default one is pressed by Enter unless another button has the focus.
QPushButton* crearBoton(QWidget* padre, const Unidades& u, const QString& texto, const char* nombre, int x,
                        int y, int ancho, int alto, bool porDefecto = false);
// A line that a laid-out dialog fills in as the adult types, `lineas` lines high whatever it
// holds, so that nothing below it jumps.
QLabel* crearLinea(QWidget* padre, const char* nombre, int lineas);
// A label for a line that the dialog (of fixed size, laid out at fixed places) fills in as the
// adult types: the width of the frame it sits in, `alto` pixels high, in a new row made at `y`
// below the control it speaks of (and a few pixels more, to keep it apart from what follows):
// the controls at or below `y` move down, those across it grow, and so does the dialog.
QLabel* crearLineaInformativa(QWidget* dialogo, const char* nombre, int x, int y, int ancho, int alto);
// Shows `texto` in such a line, `completo` as its tooltip; a warning (`aviso`) is said in its
// words and drawn in dark red, which only draws the eye to it.
void mostrarLineaInformativa(QLabel* linea, const QString& texto, const QString& completo = {},
                             bool aviso = false);

}  // namespace tablero
