/*
 * Builds the camera's orthographic matrix and loads it into GL, with the world's origin at the
 * view's lower left corner.
 */
#include "puntal/frame/observador.h"

#include "puntal/frame/universo.h"

#include <GL/gl.h>

Observador::Observador(const Identidad* creador) : Identidad(creador, Vector(0.0, 0.0, 0.0)) {
    proyeccion = Matriz::identidad();
    universo->observador = this;
    lejos = 1000.0;
    cerca = 0.0;
    // Comes after lejos and cerca are set, because the projection divides by their difference.
    ponerProyeccion(1024, 768);
    // Both ends clamp to 0: every fragment gets depth 0, so with GL_LEQUAL what is drawn later
    // covers what was drawn earlier.
    glDepthRange(0.0, -1000.0);
}

void Observador::ponerProyeccion(int32_t ancho, int32_t alto) {
    const double w = ancho, h = alto;
    proyeccion = Matriz{};
    // At width 1024, x = 0 maps to -1, 512 to 0 and 1024 to 1.
    proyeccion.m[0] = 2.0 / w;
    proyeccion.m[5] = 2.0 / h;
    proyeccion.m[10] = -2.0 / (lejos - cerca);
    proyeccion.m[12] = -1.0;
    proyeccion.m[13] = -1.0;
    proyeccion.m[14] = -(lejos + cerca) / (lejos - cerca);
    proyeccion.m[15] = 1.0;
}

void Observador::dibujar() {
    // Leaves GL_PROJECTION current: the caller must select GL_MODELVIEW before placing objects.
    glMatrixMode(GL_PROJECTION);
    Matriz traslacion = Matriz::identidad();
    traslacion.m[12] = posicion.x;
    traslacion.m[13] = posicion.y;
    traslacion.m[14] = posicion.z;
    const Matriz r = producto(proyeccion, traslacion);
    glLoadMatrixd(r.m);
}
