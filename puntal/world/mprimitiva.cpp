#include "puntal/world/mprimitiva.h"

#include <new>

MPrimitiva* MPEsfera::clonar() const { return new (std::nothrow) MPEsfera(); }

bool MPEsfera::contiene(const Vector& punto) const { return punto.moduloCuadrado() < 1.0; }

bool MPEsfera::choca(const Vector&, const Vector&, const MPrimitiva*) const { return false; }

MPrimitiva* MPCuadrado::clonar() const { return new (std::nothrow) MPCuadrado(*this); }

bool MPCuadrado::contiene(const Vector& q) const {
    return q.z == 0.0 && esquinas[0].x <= q.x && q.x <= esquinas[1].x && esquinas[0].y <= q.y &&
           q.y <= esquinas[1].y;
}

bool MPCuadrado::choca(const Vector& p, const Vector& s, const MPrimitiva* otra) const {
    if (otra->tipo() > tipo()) return otra->choca(-p, s.inverso(), this);
    if (otra->tipo() != 1) return false;
    // Both kinds report 1; only a square has corners to place. A sphere is never hit, as
    // its own test never hits anything.
    const auto* cuadrado = dynamic_cast<const MPCuadrado*>(otra);
    if (!cuadrado) return false;

    const Vector& bajo = cuadrado->esquinas[0];
    const Vector& alto = cuadrado->esquinas[1];
    Vector c0 = p + Vector(s.x * bajo.x, s.y * bajo.y, 0.0);
    Vector c1 = p + Vector(s.x * alto.x, s.y * alto.y, 0.0);
    // A negative scale swaps the corners. Every comparison with a NaN is false, so a NaN
    // rejects nothing.
    double bajoX = c1.x < c0.x ? c1.x : c0.x;
    double altoX = c1.x < c0.x ? c0.x : c1.x;
    double bajoY = c1.y < c0.y ? c1.y : c0.y;
    double altoY = c1.y < c0.y ? c0.y : c1.y;

    if (esquinas[0].x > altoX) return false;
    if (esquinas[1].x < bajoX) return false;
    if (altoY < esquinas[0].y) return false;
    if (bajoY > esquinas[1].y) return false;
    return true;
}
