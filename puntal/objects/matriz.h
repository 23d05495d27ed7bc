#pragma once

// A 4x4 matrix of doubles in the order OpenGL's matrix calls take (column-major):
// row r, column c (both 0..3) is m[4 * c + r]. An aggregate: Matriz{} is all zeros.
struct Matriz {
    double m[16];

    double& operator()(int r, int c) { return m[4 * c + r]; }
    double operator()(int r, int c) const { return m[4 * c + r]; }

    static Matriz identidad();
};

// a becomes a x b (a on the left, as glMultMatrix does to the current matrix); returns a.
// b may be a itself.
Matriz& multiplicarPor(Matriz& a, const Matriz& b);

// A new matrix a x b.
Matriz producto(const Matriz& a, const Matriz& b);
