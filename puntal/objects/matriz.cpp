#include "puntal/objects/matriz.h"

Matriz Matriz::identidad() {
    Matriz i{};
    for (int k = 0; k < 4; ++k) i(k, k) = 1.0;
    return i;
}

Matriz& multiplicarPor(Matriz& a, const Matriz& b) {
    const Matriz t = a;
    // When b is a itself, a is overwritten while b is still being read: read it from t.
    const Matriz& derecha = (&b == &a) ? t : b;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            double suma = 0.0;
            for (int k = 0; k < 4; ++k) suma += t(r, k) * derecha(k, c);
            a(r, c) = suma;
        }
    }
    return a;
}

Matriz producto(const Matriz& a, const Matriz& b) {
    Matriz r = a;
    return multiplicarPor(r, b);
}
