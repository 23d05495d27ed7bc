#include "puntal/world/apariencia.h"

#include <cstdlib>

#include <GL/gl.h>

#include "puntal/world/aprimitiva.h"
#include "puntal/world/mprimitiva.h"
#include "puntal/world/textura.h"

uint64_t aparienciasDibujadas = 0;

Apariencia::Apariencia(Universo* universo_)
    : Materia(universo_),
      dibujo(nullptr),
      datosDibujo(nullptr),
      textura(nullptr),
      color{1.0, 1.0, 1.0, 0.0} {}

Apariencia::Apariencia(const Apariencia* fuente, const Vector& desplazamiento)
    : Materia(fuente, desplazamiento),
      dibujo(nullptr),
      datosDibujo(nullptr),
      textura(nullptr),
      color{fuente->color[0], fuente->color[1], fuente->color[2], fuente->color[3]} {
    // The clone's own collision shape replaces the cloned forma, as for any new drawn shape.
    if (fuente->dibujo) ponerDibujo(fuente->dibujo->clonar());
}

Apariencia::~Apariencia() {
    delete dibujo;
    std::free(datosDibujo);
    datosDibujo = nullptr;
    delete textura;
}

void Apariencia::ponerColor(const double* rgba) {
    for (int i = 0; i < 4; ++i) color[i] = rgba[i];
}

void Apariencia::ponerDibujo(APrimitiva* nuevo) {
    delete dibujo;
    dibujo = nuevo;
    if (!nuevo) return;
    if (MPrimitiva* nueva = nuevo->crearForma()) {
        delete forma;
        forma = nueva;
    }
}

void Apariencia::dibujar() {
    ++aparienciasDibujadas;
    if (!dibujo) return;

    glColor4dv(color);
    glEnable(GL_COLOR_MATERIAL);
    const GLfloat material[4] = {static_cast<GLfloat>(color[0]), static_cast<GLfloat>(color[1]),
                                 static_cast<GLfloat>(color[2]), static_cast<GLfloat>(color[3])};
    glMaterialfv(GL_FRONT, GL_AMBIENT, material);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, material);

    if (textura) {
        glEnable(GL_TEXTURE_2D);
        // The context's default texture gets the picture again at every draw; its first row
        // is the bottom of the texture.
        if (const ImagenRGB* imagen = textura->imagen)
            glTexImage2D(GL_TEXTURE_2D, 0, 3, imagen->ancho, imagen->alto, 0, GL_RGB, GL_UNSIGNED_BYTE,
                         imagen->pixeles);
    }

    // Rotation about z, y, then x acts in the shape's unit space; the scale then stretches
    // along the world's axes. The caller reloads the identity before the next object.
    glTranslated(posicion.x, posicion.y, posicion.z);
    glScalef(static_cast<GLfloat>(escala.x), static_cast<GLfloat>(escala.y), static_cast<GLfloat>(escala.z));
    glRotated(rotacion.x, 1.0, 0.0, 0.0);
    glRotated(rotacion.y, 0.0, 1.0, 0.0);
    glRotated(rotacion.z, 0.0, 0.0, 1.0);

    dibujo->dibujar(datosDibujo);

    if (textura) glDisable(GL_TEXTURE_2D);
}
