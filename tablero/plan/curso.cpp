#include "tablero/plan/curso.h"

#include "tablero/plan/modelo_plan.h"

#include "common/decimal.h"

#include <QCoreApplication>

#include <algorithm>
#include <random>
#include <vector>

namespace tablero {

namespace {

using Serie = std::vector<int>;

int nuevasPorDia(const ParametrosCurso& p) { return p.seriesPorDia * p.cambiosPorSerie; }

// The quantities added after the first sets.
int nuevasEnTotal(const ParametrosCurso& p) {
    return p.hasta - (p.desde + p.tarjetasPorSerie * p.seriesPorDia - 1);
}

// A new order of `cartas`, other than `antes` when it holds the same cards. Fisher-Yates over
// the generator's own numbers, so a seed makes the same lessons with any standard library.
Serie barajar(Serie cartas, const Serie& antes, std::mt19937& azar) {
    do {
        for (size_t i = cartas.size(); i > 1; --i) std::swap(cartas[i - 1], cartas[azar() % i]);
    } while (cartas.size() > 1 && cartas == antes);
    return cartas;
}

QString texto(const Serie& cartas) {
    QStringList partes;
    for (int n : cartas) partes << QString::number(n);
    return partes.join(QLatin1Char(','));
}

}  // namespace

std::optional<QString> errorDelCurso(const ParametrosCurso& p) {
    const auto entre = [](int v, int desde, int hasta) { return v >= desde && v <= hasta; };
    if (!entre(p.desde, 1, kCursoCantidadMaxima) || !entre(p.hasta, 1, kCursoCantidadMaxima))
        return QCoreApplication::translate("Curso", "Las cantidades van de 1 a %1.")
            .arg(kCursoCantidadMaxima);
    if (!entre(p.tarjetasPorSerie, 1, kCursoTarjetasMaximas) ||
        !entre(p.seriesPorDia, 1, kCursoSeriesMaximas) ||
        !entre(p.sesionesPorDia, 1, kCursoSesionesMaximas) ||
        !entre(p.diasSinCambio, 1, kCursoDiasSinCambioMaximos))
        return QCoreApplication::translate("Curso", "Un valor está fuera de su margen.");
    if (!entre(p.cambiosPorSerie, 1, p.tarjetasPorSerie))
        return QCoreApplication::translate("Curso", "Cada serie cambia de 1 a %1 tarjetas al día.")
            .arg(p.tarjetasPorSerie);
    if (nuevasEnTotal(p) < 0)
        return QCoreApplication::translate("Curso", "De %1 a %2 no hay tarjetas para %3 series de %4.")
            .arg(p.desde)
            .arg(p.hasta)
            .arg(p.seriesPorDia)
            .arg(p.tarjetasPorSerie);
    return std::nullopt;
}

ResumenCurso resumenDelCurso(const ParametrosCurso& p) {
    ResumenCurso r;
    r.nuevasPorDia = nuevasPorDia(p);
    r.dias = p.diasSinCambio + (nuevasEnTotal(p) + r.nuevasPorDia - 1) / r.nuevasPorDia;
    r.lecciones = r.dias * p.sesionesPorDia;
    r.diasQueCaben = std::min(r.dias, ModeloPlan::kFilasMaximas / p.sesionesPorDia);
    return r;
}

QString textoDelResumen(const ParametrosCurso& p, const ResumenCurso& r) {
    // The source texts are Spanish with a singular of their own: no plural forms to look up.
    const auto cuenta = [](int n, const char* uno, const char* varios) {
        return n == 1 ? QCoreApplication::translate("Curso", uno)
                      : QCoreApplication::translate("Curso", varios).arg(n);
    };
    return QCoreApplication::translate("Curso", "%1, %2, %3; %4")
        .arg(cuenta(r.dias, QT_TRANSLATE_NOOP("Curso", "1 día"), QT_TRANSLATE_NOOP("Curso", "%1 días")),
             cuenta(p.sesionesPorDia, QT_TRANSLATE_NOOP("Curso", "1 sesión al día"),
                    QT_TRANSLATE_NOOP("Curso", "%1 sesiones al día")),
             cuenta(r.lecciones, QT_TRANSLATE_NOOP("Curso", "1 lección"),
                    QT_TRANSLATE_NOOP("Curso", "%1 lecciones")),
             cuenta(r.nuevasPorDia, QT_TRANSLATE_NOOP("Curso", "cada día 1 tarjeta nueva"),
                    QT_TRANSLATE_NOOP("Curso", "cada día %1 tarjetas nuevas")));
}

QStringList leccionesDelCurso(const ParametrosCurso& p, uint32_t semilla, int dias) {
    std::mt19937 azar(semilla);
    std::vector<Serie> series(size_t(p.seriesPorDia));
    int siguiente = p.desde;
    for (Serie& s : series)
        for (int i = 0; i < p.tarjetasPorSerie; ++i) s.push_back(siguiente++);
    // The order each set (or, mixed, the day's cards: the last slot) was last shown in.
    std::vector<Serie> antes(series.size() + 1);
    QStringList lecciones;
    dias = std::min(dias, resumenDelCurso(p).dias);
    for (int dia = 1; dia <= dias; ++dia) {
        if (dia > p.diasSinCambio)
            for (Serie& s : series) {
                const int cambian = std::min(p.cambiosPorSerie, p.hasta - siguiente + 1);
                s.erase(s.begin(), s.begin() + cambian);  // each set is kept in ascending order
                for (int i = 0; i < cambian; ++i) s.push_back(siguiente++);
            }
        for (int sesion = 0; sesion < p.sesionesPorDia; ++sesion) {
            Serie leccion;
            if (dia >= 3) {
                Serie todas;
                for (const Serie& s : series) todas.insert(todas.end(), s.begin(), s.end());
                std::sort(todas.begin(), todas.end());
                leccion = antes.back() = barajar(todas, antes.back(), azar);
            } else {
                for (size_t i = 0; i < series.size(); ++i) {
                    antes[i] = barajar(series[i], antes[i], azar);
                    leccion.insert(leccion.end(), antes[i].begin(), antes[i].end());
                }
            }
            lecciones << texto(leccion);
        }
    }
    return lecciones;
}

int sesionesPorDia(const LecturaAjustes& ajustes) {
    const auto n = common::parseDecimal(ajustes.valor(common::settings::kSessionsPerDay).c_str());
    return n && *n >= 1 && *n <= ModeloPlan::kFilasMaximas ? static_cast<int>(*n) : 0;
}

}  // namespace tablero
