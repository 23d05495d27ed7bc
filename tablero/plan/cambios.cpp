/*
 * Picks out the edited values and, among them, the conflicts, comparing the file's present text
 * with archivoAlAbrir rather than alAbrir, whose spelling may differ.
 */
#include "tablero/plan/cambios.h"

namespace tablero {

Cambios compararCambios(const std::vector<ValorEditado>& valores, const LecturaAjustes& archivo) {
    Cambios r;
    for (const ValorEditado& v : valores) {
        if (!v.cambiado()) continue;
        r.cambiados.push_back(v);
        if (archivo.valor(v.ajuste()) != v.archivoAlAbrir) r.enConflicto.push_back(v);
    }
    return r;
}

}  // namespace tablero
