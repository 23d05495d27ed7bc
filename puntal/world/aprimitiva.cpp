#include "aprimitiva.h"

#include <new>

#include <GL/gl.h>
#include <GL/glu.h>

#include "mprimitiva.h"

MPrimitiva* APrimitiva::crearForma() const
{
    return nullptr;
}

APrimitiva* APEsfera::clonar() const
{
    return new (std::nothrow) APEsfera();
}

void APEsfera::dibujar(void*)
{
    GLUquadric* cuadrica = gluNewQuadric();
    if (!cuadrica)
        return;  // nothing to draw with
    gluSphere(cuadrica, 1.0, 25, 25);
    gluDeleteQuadric(cuadrica);
}

MPrimitiva* APEsfera::crearForma() const
{
    return new (std::nothrow) MPEsfera();
}

APrimitiva* APCuadrado::clonar() const
{
    return new (std::nothrow) APCuadrado();
}

void APCuadrado::dibujar(void*)
{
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

MPrimitiva* APCuadrado::crearForma() const
{
    return new (std::nothrow) MPCuadrado();
}
