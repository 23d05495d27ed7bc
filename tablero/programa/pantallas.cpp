/*
 * Turns Qt's list of screens into plain records in pixels, labels them for a list box, and
 * translates between a stored screen number and a list entry. Stored numbers start at 1 while
 * entries start at 0, so the entry at index 1 is stored as "2". The result of leerPantalla has to
 * be kept while the choice is open, because pantallaElegida compares the final entry with it to
 * tell whether anything changed.
 */
#include "tablero/programa/pantallas.h"

#include "common/decimal.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <optional>

namespace tablero {

std::vector<common::Screen> pantallasDelEscritorio() {
    std::vector<common::Screen> r;
    const QScreen* principal = QGuiApplication::primaryScreen();
    for (const QScreen* s : QGuiApplication::screens()) {
        // Qt keeps a screen's corner in the screen's own pixels and scales its size.
        const QRect g = s->geometry();
        // The scale may be fractional, so the product is rounded: 1536 × 864 at 1.25 gives 1920 ×
        // 1080.
        const double escala = s->devicePixelRatio();
        r.push_back({g.x(), g.y(), int32_t(std::lround(g.width() * escala)),
                     int32_t(std::lround(g.height() * escala)), s == principal, s->name().toStdString()});
    }
    return r;
}

QStringList entradasPantalla(const std::vector<common::Screen>& ordenadas) {
    QStringList r;
    for (size_t i = 0; i < ordenadas.size(); ++i) {
        const common::Screen& s = ordenadas[i];
        if (i == 0) {
            r << QCoreApplication::translate("Pantallas", "principal");
            continue;
        }
        const QString tamano = QStringLiteral("%1 × %2").arg(s.width).arg(s.height);
        r << (s.name.empty()
                  ? QStringLiteral("%1 (%2)").arg(i + 1).arg(tamano)
                  : QStringLiteral("%1 (%2, %3)").arg(i + 1).arg(QString::fromStdString(s.name), tamano));
    }
    // Without screens the list still gets one entry, so that entry 0 exists to be selected.
    if (r.isEmpty()) r << QCoreApplication::translate("Pantallas", "principal");
    return r;
}

PantallaAlAbrir leerPantalla(const LecturaAjustes& ajustes, int entradas) {
    const std::string valor = ajustes.valor(common::settings::kScreen);
    const std::optional<int32_t> numero = common::parseDecimal(valor.c_str());
    // A value that is no number counts as 1, and a negative count is raised to 0 before it becomes
    // unsigned, where it would turn huge.
    const size_t indice = common::screenIndex(numero.value_or(1), size_t(std::max(entradas, 0)));
    return {int(indice)};
}

std::optional<std::string> pantallaElegida(const PantallaAlAbrir& alAbrir, int entrada) {
    if (entrada == alAbrir.entrada) return std::nullopt;
    return common::formatDecimal(entrada + 1);
}

}  // namespace tablero
