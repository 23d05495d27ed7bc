#pragma once
// What a dialog writes back: only the values the adult changed in it, and among those the ones
// the settings file has changed meanwhile (another Tablero window saved them), which the adult
// is asked about. Plain logic over the file's values as text.
#include <string>
#include <vector>

#include "tablero/plan/ajustes.h"

namespace tablero {

struct ValorEditado {
    std::string seccion;
    std::string clave;
    std::string porDefecto;
    std::string archivoAlAbrir;  // the file's value when the dialog opened (its default when missing)
    std::string alAbrir;         // what the dialog showed then, as it would be written
    std::string ahora;           // what it shows now, as it would be written

    bool cambiado() const { return ahora != alAbrir; }
    common::settings::Key ajuste() const {
        return {seccion.c_str(), clave.c_str(), porDefecto.c_str(), common::settings::Kind::text,
                common::settings::kCapacity};
    }
};

struct Cambios {
    std::vector<ValorEditado> cambiados;    // in the order given
    std::vector<ValorEditado> enConflicto;  // those of them the file holds otherwise since
};

// The values of `valores` the adult changed, and which of them `archivo` (the file as it is now)
// no longer holds as it did when the dialog opened.
Cambios compararCambios(const std::vector<ValorEditado>& valores, const LecturaAjustes& archivo);

}  // namespace tablero
