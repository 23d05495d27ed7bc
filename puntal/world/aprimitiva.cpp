#include "puntal/world/aprimitiva.h"

#include <cmath>
#include <new>
#include <vector>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glu.h>

#include "puntal/world/capacidades_gl.h"
#include "puntal/world/mprimitiva.h"

namespace {

constexpr int kCortes = 25;  // slices around the z axis
constexpr int kPisos = 25;   // stacks from pole to pole

// The unit sphere exactly as a GLU quadric with its default settings draws it with 25 slices
// and 25 stacks: the same vertices and normals, bit for bit (the same single-precision
// arithmetic), in the same primitives and order: a fan around the +z pole, a fan around the
// -z pole, then one quad strip per stack in between. So the picture is the one the quadric
// gives, while the geometry is made once and handed to GL in two calls.
class MallaEsfera {
public:
    MallaEsfera() {
        constexpr double pi = 3.14159265358979323846;
        float senoCorte[kCortes + 1], cosenoCorte[kCortes + 1];
        for (int i = 0; i < kCortes; ++i) {
            const float angulo = static_cast<float>(2 * pi * i / kCortes);
            senoCorte[i] = static_cast<float>(std::sin(angulo));
            cosenoCorte[i] = static_cast<float>(std::cos(angulo));
        }
        senoCorte[kCortes] = senoCorte[0];
        cosenoCorte[kCortes] = cosenoCorte[0];
        float senoPiso[kPisos + 1], cosenoPiso[kPisos + 1];
        for (int j = 0; j <= kPisos; ++j) {
            const float angulo = static_cast<float>(pi * j / kPisos);
            senoPiso[j] = static_cast<float>(std::sin(angulo));
            cosenoPiso[j] = static_cast<float>(std::cos(angulo));
        }

        const auto punto = [&](float nx, float ny, float nz, float x, float y, float z) {
            vertices_.insert(vertices_.end(), {nx, ny, nz, x, y, z});
        };
        // The normal of slice i on stack j. Radius 1: off the poles it is the position too.
        const auto normal = [&](int i, int j, float& x, float& y, float& z) {
            x = senoCorte[i] * senoPiso[j];
            y = cosenoCorte[i] * senoPiso[j];
            z = cosenoPiso[j];
        };
        const auto enElAnillo = [&](int i, int j) {
            float x, y, z;
            normal(i, j, x, y, z);
            punto(x, y, z, x, y, z);
        };
        // A fan's centre: the normal of its pole, the position exactly the pole.
        const auto polo = [&](int i, int j, float z) {
            float nx, ny, nz;
            normal(i, j, nx, ny, nz);
            punto(nx, ny, nz, 0.0f, 0.0f, z);
        };
        // The fan around +z, its rim walked from the last slice back to the first.
        abanicos_.primeros[0] = cuenta();
        polo(0, 0, 1.0f);
        for (int i = kCortes; i >= 0; --i) enElAnillo(i, 1);
        abanicos_.cuentas[0] = cuenta() - abanicos_.primeros[0];
        // The fan around -z.
        abanicos_.primeros[1] = cuenta();
        polo(kCortes, kPisos, -1.0f);
        for (int i = 0; i <= kCortes; ++i) enElAnillo(i, kPisos - 1);
        abanicos_.cuentas[1] = cuenta() - abanicos_.primeros[1];
        // The stacks between, each a strip from its upper edge (j + 1) to its lower one (j).
        for (int j = 1; j < kPisos - 1; ++j) {
            const int k = j - 1;
            tiras_.primeros[k] = cuenta();
            for (int i = 0; i <= kCortes; ++i) {
                enElAnillo(i, j + 1);
                enElAnillo(i, j);
            }
            tiras_.cuentas[k] = cuenta() - tiras_.primeros[k];
        }
    }

    // Draws the sphere with the current GL state, as the quadric would, and leaves the current
    // normal where the quadric leaves it (its last one). The vertex and normal arrays and the
    // array buffer binding are left as GL's defaults have them.
    void dibujar() {
        if (!buffer_ || !glIsBuffer(buffer_)) {
            // The first draw in this context (a new context knows none of our buffers).
            glGenBuffers(1, &buffer_);
            glBindBuffer(GL_ARRAY_BUFFER, buffer_);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(float)), vertices_.data(),
                         GL_STATIC_DRAW);
        } else {
            glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        }
        constexpr GLsizei paso = 6 * sizeof(float);
        glNormalPointer(GL_FLOAT, paso, nullptr);
        glVertexPointer(3, GL_FLOAT, paso, reinterpret_cast<const void*>(3 * sizeof(float)));
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_VERTEX_ARRAY);
        glMultiDrawArrays(GL_TRIANGLE_FAN, abanicos_.primeros, abanicos_.cuentas, 2);
        glMultiDrawArrays(GL_QUAD_STRIP, tiras_.primeros, tiras_.cuentas, kPisos - 2);
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glNormal3fv(&vertices_[vertices_.size() - 6]);
    }

private:
    template <int N>
    struct Lotes {
        GLint primeros[N];
        GLsizei cuentas[N];
    };

    GLint cuenta() const { return GLint(vertices_.size() / 6); }

    std::vector<float> vertices_;  // per vertex: normal x, y, z, then position x, y, z
    Lotes<2> abanicos_;
    Lotes<kPisos - 2> tiras_;
    GLuint buffer_ = 0;
};

}  // namespace

MPrimitiva* APrimitiva::crearForma() const { return nullptr; }

APrimitiva* APEsfera::clonar() const { return new (std::nothrow) APEsfera(); }

void APEsfera::dibujar(void*) {
    if (capacidadesGL().mallas) {
        static MallaEsfera malla;
        malla.dibujar();
        return;
    }
    GLUquadric* cuadrica = gluNewQuadric();
    if (!cuadrica) return;  // nothing to draw with
    gluSphere(cuadrica, 1.0, 25, 25);
    gluDeleteQuadric(cuadrica);
}

MPrimitiva* APEsfera::crearForma() const { return new (std::nothrow) MPEsfera(); }

APrimitiva* APCuadrado::clonar() const { return new (std::nothrow) APCuadrado(); }

void APCuadrado::dibujar(void*) {
    glBegin(GL_POLYGON);
    glTexCoord2d(0.0, 0.0);
    glVertex2d(-0.5, -0.5);
    glTexCoord2d(0.0, 1.0);
    glVertex2d(-0.5, 0.5);
    glTexCoord2d(1.0, 1.0);
    glVertex2d(0.5, 0.5);
    glTexCoord2d(1.0, 0.0);
    glVertex2d(0.5, -0.5);
    glEnd();
}

MPrimitiva* APCuadrado::crearForma() const { return new (std::nothrow) MPCuadrado(); }
