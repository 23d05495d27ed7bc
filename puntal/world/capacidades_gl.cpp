/*
 * Parses the GL version string once and keeps the capabilities it implies.
 */
#include "puntal/world/capacidades_gl.h"

#include <cstdio>

#include <GL/gl.h>

namespace {

CapacidadesGL averiguar() {
    CapacidadesGL c;
    int mayor = 0, menor = 0;
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Without a readable version, mallas stays false.
    if (!version || std::sscanf(version, "%d.%d", &mayor, &menor) != 2) return c;
    // The minor counts only on equal majors: 2.0 passes 1.5, 1.4 fails.
    const auto desde = [&](int m, int n) { return mayor > m || (mayor == m && menor >= n); };
    c.mallas = desde(1, 5);
    return c;
}

}  // namespace

CapacidadesGL& capacidadesGL() {
    static CapacidadesGL capacidades = averiguar();
    return capacidades;
}
