#include "tablero/controles/unidades.h"

#include <QFontMetrics>

namespace tablero {

Unidades::Unidades(const QFont& fuente) {
    // The average width of the 52 letters, rounded, is the usual measure of a font's character.
    const QFontMetrics medidas(fuente);
    const int letras = medidas.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    anchoMedio_ = (letras / 26 + 1) / 2;
    alto_ = medidas.height();
}

}  // namespace tablero
