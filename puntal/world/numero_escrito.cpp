#include "puntal/world/numero_escrito.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <new>
#include <string>
#include <vector>

namespace {

// A digit's box: 0.56 wide and 1 high, its strokes 0.13 wide; the next digit starts 0.70 on.
constexpr double kAnchoCifra = 0.56;
constexpr double kAvance = 0.70;
constexpr double kGrosor = 0.13;
constexpr double kPi = 3.14159265358979323846;
// Curves are walked in steps of at most this many degrees, and the ends' half-discs in as many
// pieces: at the largest display (a digit some 1,440 pixels high) a step leaves less than a
// tenth of a pixel between the curve and its chords.
constexpr double kPasoGrados = 2.0;

struct Punto {
    double x, y;
};
// One stroke: a line through its points, closed into a ring or open with round ends.
struct Trazo {
    std::vector<Punto> puntos;
    bool cerrado = false;
};
using Cifra = std::vector<Trazo>;

// The arc of the ellipse about (cx, cy) from angle a0 to a1 (degrees, either way round).
std::vector<Punto> arco(double cx, double cy, double rx, double ry, double a0, double a1) {
    const int pasos = std::max(1, static_cast<int>(std::ceil(std::abs(a1 - a0) / kPasoGrados)));
    std::vector<Punto> p;
    for (int i = 0; i <= pasos; ++i) {
        const double a = (a0 + (a1 - a0) * i / pasos) * kPi / 180.0;
        p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return p;
}

Trazo anillo(double cx, double cy, double rx, double ry) {
    std::vector<Punto> p = arco(cx, cy, rx, ry, 90.0, 90.0 - 360.0);
    p.pop_back();  // the first point again
    return {p, true};
}

Trazo recta(Punto a, Punto b) { return {{a, b}, false}; }

// The ten digits, each in its box (x 0 to 0.56, y 0 to 1).
std::array<Cifra, 10> crearCifras() {
    std::array<Cifra, 10> c;
    c[0] = {anillo(0.28, 0.5, 0.215, 0.435)};
    c[1] = {recta({0.12, 0.74}, {0.34, 0.935}), recta({0.34, 0.935}, {0.34, 0.065})};
    {
        Trazo curva{arco(0.28, 0.71, 0.205, 0.225, 165.0, -35.0)};
        curva.puntos.push_back({0.075, 0.065});
        c[2] = {curva, recta({0.075, 0.065}, {0.495, 0.065})};
    }
    c[3] = {{arco(0.28, 0.715, 0.19, 0.205, 150.0, -90.0)}, {arco(0.28, 0.29, 0.215, 0.225, 90.0, -150.0)}};
    c[4] = {recta({0.40, 0.065}, {0.40, 0.935}), recta({0.40, 0.935}, {0.065, 0.33}),
            recta({0.065, 0.33}, {0.495, 0.33})};
    c[5] = {recta({0.47, 0.935}, {0.13, 0.935}),
            recta({0.13, 0.935}, {0.145, 0.498}),
            {arco(0.28, 0.31, 0.215, 0.245, 128.0, -150.0)}};
    c[6] = {anillo(0.29, 0.3, 0.205, 0.235), {arco(0.46, 0.30, 0.375, 0.63, 85.0, 180.0)}};
    c[7] = {recta({0.065, 0.935}, {0.495, 0.935}), recta({0.495, 0.935}, {0.2, 0.065})};
    c[8] = {anillo(0.28, 0.725, 0.175, 0.21), anillo(0.28, 0.285, 0.21, 0.22)};
    // The 9 is the 6 turned half round.
    for (const Trazo& t : c[6]) {
        Trazo girado{{}, t.cerrado};
        for (const Punto& p : t.puntos) girado.puntos.push_back({kAnchoCifra - p.x, 1.0 - p.y});
        c[9].push_back(girado);
    }
    return c;
}

void triangulo(std::vector<float>& v, Punto a, Punto b, Punto c) {
    for (const Punto& p : {a, b, c}) v.insert(v.end(), {static_cast<float>(p.x), static_cast<float>(p.y)});
}

// The triangles of one stroke: a strip along it, its width kept at every joint (the offset is
// stretched by the joint's half angle), and a half-disc at each end of an open one.
void triangulos(const Trazo& t, std::vector<float>& v) {
    const size_t n = t.puntos.size();
    const double medio = kGrosor / 2;
    const auto direccion = [&](size_t i, size_t j) {
        const double dx = t.puntos[j].x - t.puntos[i].x, dy = t.puntos[j].y - t.puntos[i].y;
        const double l = std::hypot(dx, dy);
        return Punto{dx / l, dy / l};
    };
    std::vector<Punto> izquierda(n), derecha(n);
    for (size_t i = 0; i < n; ++i) {
        const bool primero = i == 0 && !t.cerrado, ultimo = i + 1 == n && !t.cerrado;
        const Punto antes = primero ? direccion(0, 1) : direccion(i == 0 ? n - 1 : i - 1, i);
        const Punto despues = ultimo ? direccion(n - 2, n - 1) : direccion(i, (i + 1) % n);
        // The normals of the two pieces, their mean, and the mean's stretch.
        Punto normal{-(antes.y + despues.y), antes.x + despues.x};
        const double l = std::hypot(normal.x, normal.y);
        normal = {normal.x / l, normal.y / l};
        const double estirar = medio / (normal.x * -despues.y + normal.y * despues.x);
        izquierda[i] = {t.puntos[i].x + normal.x * estirar, t.puntos[i].y + normal.y * estirar};
        derecha[i] = {t.puntos[i].x - normal.x * estirar, t.puntos[i].y - normal.y * estirar};
    }
    const size_t piezas = t.cerrado ? n : n - 1;
    for (size_t i = 0; i < piezas; ++i) {
        const size_t j = (i + 1) % n;
        triangulo(v, izquierda[i], derecha[i], derecha[j]);
        triangulo(v, izquierda[i], derecha[j], izquierda[j]);
    }
    if (t.cerrado) return;
    // Round ends: a half-disc about each end, turned away from the stroke.
    const int pedazos = static_cast<int>(std::ceil(180.0 / kPasoGrados));
    for (const auto& [centro, hacia] :
         {std::pair{t.puntos[0], direccion(1, 0)}, std::pair{t.puntos[n - 1], direccion(n - 2, n - 1)}}) {
        const double base = std::atan2(hacia.y, hacia.x) - kPi / 2;
        for (int k = 0; k < pedazos; ++k) {
            const double a = base + kPi * k / pedazos, b = base + kPi * (k + 1) / pedazos;
            triangulo(v, centro, {centro.x + medio * std::cos(a), centro.y + medio * std::sin(a)},
                      {centro.x + medio * std::cos(b), centro.y + medio * std::sin(b)});
        }
    }
}

// Each digit's triangles (x, y per vertex), made once.
const std::array<std::vector<float>, 10>& mallas() {
    static const std::array<std::vector<float>, 10> m = [] {
        std::array<std::vector<float>, 10> r;
        const std::array<Cifra, 10> cifras = crearCifras();
        for (int d = 0; d < 10; ++d)
            for (const Trazo& t : cifras[d]) triangulos(t, r[d]);
        return r;
    }();
    return m;
}

std::string cifrasDe(int32_t valor) { return std::to_string(valor < 0 ? 0 : valor); }

}  // namespace

APNumero::APNumero(int32_t valor) : valor_(valor < 0 ? 0 : valor) {}

APrimitiva* APNumero::clonar() const { return new (std::nothrow) APNumero(valor_); }

double APNumero::ancho(int32_t valor) {
    return static_cast<double>(cifrasDe(valor).size()) * kAvance - (kAvance - kAnchoCifra);
}

void APNumero::dibujar(void*) {
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glEnableClientState(GL_VERTEX_ARRAY);
    const std::string cifras = cifrasDe(valor_);
    const double izquierda = -ancho(valor_) / 2;
    for (size_t i = 0; i < cifras.size(); ++i) {
        const std::vector<float>& malla = mallas()[static_cast<size_t>(cifras[i] - '0')];
        glPushMatrix();
        glTranslated(izquierda + static_cast<double>(i) * kAvance, -0.5, 0.0);
        glVertexPointer(2, GL_FLOAT, 0, malla.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(malla.size() / 2));
        glPopMatrix();
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glPopAttrib();
}
