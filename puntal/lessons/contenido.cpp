/*
 * Parses the text in a single pass, holding the number being read and a pending lower bound until
 * a separator closes the entry.
 */
#include "puntal/lessons/contenido.h"

#include <limits>

std::vector<EntradaContenido> leerContenido(const char* texto) {
    constexpr int32_t kMaximo = std::numeric_limits<int32_t>::max();
    std::vector<EntradaContenido> entradas;
    int32_t valor = 0, inferior = 0;
    bool rango = false;
    const char* p = texto ? texto : "";
    for (;; ++p) {
        char c = *p;
        if (c >= '0' && c <= '9') {
            int digito = c - '0';
            // Tested before multiplying, so nothing overflows: after 214748364 a 7 still fits, an
            // 8 saturates.
            valor = valor > (kMaximo - digito) / 10 ? kMaximo : valor * 10 + digito;
        } else if (c == '-') {
            // A second '-' replaces the bound: "1-2-3" gives 2 to 3.
            inferior = valor;
            rango = true;
            valor = 0;
        } else if (c == ',' || c == '\0') {
            entradas.push_back(rango ? EntradaContenido{true, inferior, valor} : EntradaContenido{false, valor, valor});
            rango = false;
            valor = 0;
            if (c == '\0') break;
        }
    }
    return entradas;
}
