#pragma once
// The plan offered to an adult who has none yet: ten lessons of five numbers (1-5, 6-10, ...,
// 46-50), each shown three times, four seconds a card. Plain logic: Advanced offers it and
// writes it only when the adult takes it and saves.
#include <cstdint>

#include <QStringList>

namespace tablero {

struct PlanDeInicio {
    QStringList lecciones;
    uint32_t pasesPorLeccion;
    uint32_t tiempoBit;
};

PlanDeInicio planDeInicio();

// Whether `lecciones` holds no numbers at all: no lessons, or only empty ones.
bool planVacio(const QStringList& lecciones);

}  // namespace tablero
