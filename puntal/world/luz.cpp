#include "puntal/world/luz.h"

#include <GL/gl.h>

int32_t usuariosLuz = 0;

Luz::Luz() {
    if (++usuariosLuz != 1) return;
    glEnable(GL_LIGHTING);
    const GLfloat especular[4] = {0.1f, 0.1f, 0.1f, 0.1f};
    glMaterialfv(GL_FRONT, GL_SPECULAR, especular);
    glMaterialf(GL_FRONT, GL_SHININESS, 50.0f);
    // Directional, through the model-view matrix current now (the identity when the world is built).
    const GLfloat posicion[4] = {1.0f, 1.0f, -3.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, posicion);
    glEnable(GL_LIGHT0);
}

Luz::~Luz() {
    // Light 0 and the values stay; the next first use sets them again.
    if (--usuariosLuz == 0) glDisable(GL_LIGHTING);
}
