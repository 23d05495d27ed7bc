#pragma once
// Building the controls of a dialog layout, placed in dialog units.
#include <QScrollArea>
#include <QSize>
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

// `contenido` in a frameless area that scrolls it up and down: laid out as `contenido` itself
// would be (its smallest size and its size hint), until caberEnPantalla makes it shorter.
class Desplazable : public QScrollArea {
public:
    Desplazable(QWidget* contenido, QWidget* padre);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ajustarContenido();
};

// The room a window may take on the screen it opens on (its parent's, or the primary screen
// without one): the screen's available area less what a window manager puts around it, a
// title bar and borders (taken as two lines of `ventana`'s text high, one wide).
QSize espacioEnPantalla(const QWidget* ventana);
// Makes the laid-out `ventana` fit that room: what its smallest height exceeds it by is taken
// from its own margins above and below (down to half) and then from the smallest height of
// `elastico` (a list or a scrolled area in it), down to `minima`; its size is bounded by the
// room.
void caberEnPantalla(QWidget* ventana, QWidget* elastico, int minima);

}  // namespace tablero
