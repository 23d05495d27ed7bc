/*
 * Asks the current GL for its version and, below 3.0, its extension list, once, and keeps the
 * answer in one object that callers share and may change.
 */
#include "puntal/world/capacidades_gl.h"

#include <cstdio>
#include <cstring>

#include <GL/gl.h>

namespace {

bool tieneExtension(const char* nombre) {
    const auto* lista = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!lista) return false;
    const size_t largo = std::strlen(nombre);
    // Whole words only: one extension's name may begin another's.
    for (const char* p = lista; (p = std::strstr(p, nombre)); p += largo)
        if ((p == lista || p[-1] == ' ') && (p[largo] == ' ' || p[largo] == '\0')) return true;
    return false;
}

CapacidadesGL averiguar() {
    CapacidadesGL c;
    int mayor = 0, menor = 0;
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // A missing or unreadable version leaves both fields false, the plain path.
    if (!version || std::sscanf(version, "%d.%d", &mayor, &menor) != 2) return c;
    // The major number decides first: 2.0 passes desde(1, 5) though its minor is 0, while 1.4
    // fails.
    const auto desde = [&](int m, int n) { return mayor > m || (mayor == m && menor >= n); };
    c.mallas = desde(1, 5);
    c.cuadroGuardado = desde(3, 0) || tieneExtension("GL_ARB_framebuffer_object");
    return c;
}

}  // namespace

CapacidadesGL& capacidadesGL() {
    static CapacidadesGL capacidades = averiguar();
    return capacidades;
}
