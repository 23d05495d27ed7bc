/*
 * Component-by-component arithmetic that returns new values and leaves its operands unchanged;
 * modulo is the root of moduloCuadrado.
 */
#include "puntal/objects/vector.h"

#include <cmath>

Vector Vector::operator+(const Vector& b) const { return {x + b.x, y + b.y, z + b.z}; }
Vector Vector::operator-(const Vector& b) const { return {x - b.x, y - b.y, z - b.z}; }
Vector Vector::operator*(double s) const { return {x * s, y * s, z * s}; }
Vector Vector::operator/(const Vector& b) const { return {x / b.x, y / b.y, z / b.z}; }
Vector Vector::operator-() const { return {-x, -y, -z}; }

Vector Vector::inverso() const { return {1.0 / x, 1.0 / y, 1.0 / z}; }

double Vector::moduloCuadrado() const {
    // For (1, 2, 2) this is 5, then 5 + 4 = 9, so modulo gives 3.
    const double xy = x * x + y * y;
    return xy + z * z;
}

double Vector::modulo() const { return std::sqrt(moduloCuadrado()); }
