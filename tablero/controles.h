#pragma once
// Building the controls of a dialog layout, placed in dialog units.
#include <QString>

class QGroupBox;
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
// A frame with a caption, behind the controls it surrounds.
QGroupBox* crearGrupo(QWidget* padre, const Unidades& u, const QString& texto, int x, int y, int ancho,
                      int alto);

}  // namespace tablero
