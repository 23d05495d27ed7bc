/*
 * Checks a 4 by 4 matrix stored column by column, its identity and its two product functions.
 * producto returns a new matrix, while multiplicarPor overwrites its first argument and returns a
 * reference to it. Results are compared with a plain triple loop kept in the tests, so an error in
 * the library's product is not repeated in the expected values.
 */
#include <gtest/gtest.h>

#include "puntal/objects/matriz.h"

namespace {

Matriz desdeFilas(std::initializer_list<double> filas) {
    Matriz m{};
    int i = 0;
    for (double v : filas) {
        // Values are listed by row but stored by column: the seventh, i = 6, goes to row 1, column
        // 2, which is m[9].
        m(i / 4, i % 4) = v;
        ++i;
    }
    return m;
}

// The product computed independently, straight from the definition.
Matriz productoDeReferencia(const Matriz& a, const Matriz& b) {
    Matriz r{};
    for (int fila = 0; fila < 4; ++fila)
        for (int col = 0; col < 4; ++col)
            for (int k = 0; k < 4; ++k) r.m[fila + 4 * col] += a.m[fila + 4 * k] * b.m[k + 4 * col];
    return r;
}

void esperarIgual(const Matriz& obtenida, const Matriz& esperada) {
    // Exact comparison works because the inputs are small whole numbers and 0.5, whose products
    // and sums a double holds without rounding.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(obtenida.m[i], esperada.m[i]) << "index " << i;
}

const Matriz A = desdeFilas({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
const Matriz B = desdeFilas({2, 0, 1, 0, -1, 3, 0, 2, 0.5, 0, 4, 1, 0, 1, 0, 1});

TEST(Matriz, ColumnMajorLayout) {
    Matriz m{};
    m(1, 3) = 7.0;  // row 1, column 3
    EXPECT_EQ(m.m[13], 7.0);
    const Matriz i = Matriz::identidad();
    // The diagonal lies at 0, 5, 10 and 15, the multiples of 5.
    for (int k = 0; k < 16; ++k) EXPECT_EQ(i.m[k], (k % 5 == 0) ? 1.0 : 0.0) << "index " << k;
}

TEST(Matriz, MultiplyByIdentity) {
    Matriz a = A;
    EXPECT_EQ(&multiplicarPor(a, Matriz::identidad()), &a);
    esperarIgual(a, A);
    Matriz i = Matriz::identidad();
    multiplicarPor(i, B);
    esperarIgual(i, B);
}

TEST(Matriz, ProductPutsTheFirstFactorOnTheLeft) {
    esperarIgual(producto(A, B), productoDeReferencia(A, B));
    esperarIgual(producto(B, A), productoDeReferencia(B, A));
    Matriz a = A;
    multiplicarPor(a, B);
    esperarIgual(a, productoDeReferencia(A, B));
    // A known value: row 0 of A times column 0 of B.
    EXPECT_EQ(a(0, 0), 1 * 2 + 2 * -1 + 3 * 0.5 + 4 * 0);
}

TEST(Matriz, TranslationAndScale) {
    Matriz traslacion = Matriz::identidad();
    traslacion.m[12] = 1;
    traslacion.m[13] = 2;
    traslacion.m[14] = 3;
    Matriz escala = Matriz::identidad();
    escala.m[0] = escala.m[5] = escala.m[10] = 2;

    const Matriz ts = producto(traslacion, escala);
    EXPECT_EQ(ts.m[0], 2);
    EXPECT_EQ(ts.m[5], 2);
    EXPECT_EQ(ts.m[10], 2);
    EXPECT_EQ(ts.m[15], 1);
    EXPECT_EQ(ts.m[12], 1);
    EXPECT_EQ(ts.m[13], 2);
    EXPECT_EQ(ts.m[14], 3);

    // With the scale on the left it also doubles the translation, 1, 2, 3 becoming 2, 4, 6; in ts
    // the translation was unchanged.
    const Matriz st = producto(escala, traslacion);
    EXPECT_EQ(st.m[12], 2);
    EXPECT_EQ(st.m[13], 4);
    EXPECT_EQ(st.m[14], 6);
    // The operands are read only.
    EXPECT_EQ(traslacion.m[0], 1);
    EXPECT_EQ(escala.m[12], 0);
}

TEST(Matriz, SquareOfItself) {
    Matriz a = A;
    // Both factors are also the destination, so no entry may be overwritten while the product
    // still needs its old value.
    multiplicarPor(a, a);
    esperarIgual(a, productoDeReferencia(A, A));
    esperarIgual(producto(A, A), productoDeReferencia(A, A));
}

}  // namespace
