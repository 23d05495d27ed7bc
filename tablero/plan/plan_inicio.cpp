/*
 * Builds a ten-lesson plan, "1-5" to "46-50", and tells whether every lesson of a list is empty.
 */
#include "tablero/plan/plan_inicio.h"

#include "tablero/plan/vista_previa.h"

#include <algorithm>

namespace tablero {

PlanDeInicio planDeInicio() {
    PlanDeInicio plan{{}, 3, 40};
    for (int desde = 1; desde <= 46; desde += 5)
        plan.lecciones << QStringLiteral("%1-%2").arg(desde).arg(desde + 4);
    return plan;
}

// True for a list without lessons too.
bool planVacio(const QStringList& lecciones) {
    return std::all_of(lecciones.begin(), lecciones.end(), leccionVacia);
}

}  // namespace tablero
