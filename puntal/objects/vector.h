#pragma once

// Three doubles with the arithmetic the world needs. A plain value, trivially copyable
// (collections store it by value in realloc'd arrays). Plain double arithmetic, no tests:
// a zero divisor gives an infinity or a NaN.
struct Vector {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Vector() = default;
    constexpr Vector(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    Vector operator+(const Vector& b) const;
    Vector operator-(const Vector& b) const;
    Vector operator*(double s) const;
    Vector operator/(const Vector& b) const;  // component by component
    Vector operator-() const;

    Vector inverso() const;         // (1/x, 1/y, 1/z)
    double moduloCuadrado() const;  // (x*x + y*y) + z*z, in that order
    double modulo() const;

    // Each component exactly equal; a NaN component never matches.
    bool operator==(const Vector& b) const = default;
};
