#pragma once
// Dialog units: the layouts are given in them so that a dialog keeps its proportions with any
// desktop font. A horizontal unit is a quarter of the font's average character width, a
// vertical unit an eighth of its height.
#include <QFont>
#include <QRect>
#include <QSize>

namespace tablero {

class Unidades {
public:
    explicit Unidades(const QFont& fuente);

    int x(int unidades) const { return escalar(unidades, anchoMedio_, 4); }
    int y(int unidades) const { return escalar(unidades, alto_, 8); }
    QRect rect(int x0, int y0, int ancho, int alto) const { return {x(x0), y(y0), x(ancho), y(alto)}; }
    QSize size(int ancho, int alto) const { return {x(ancho), y(alto)}; }

private:
    // unidades × base / divisor, rounded to the nearest pixel.
    static int escalar(int unidades, int base, int divisor) {
        return (unidades * base + divisor / 2) / divisor;
    }

    int anchoMedio_;
    int alto_;
};

}  // namespace tablero
