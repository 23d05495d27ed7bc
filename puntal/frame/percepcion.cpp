#include "percepcion.h"

#include "apariencia.h"
#include "luz.h"
#include "observador.h"

#include <GL/gl.h>

Percepcion::Percepcion() : colorFondo{0.0, 0.0, 0.0, 0.0}, observador(nullptr), luz(new Luz) {}

Percepcion::~Percepcion() { delete luz; }

void Percepcion::avanzar() {
    Espacio::avanzar();

    glClearColor(static_cast<float>(colorFondo[0]), static_cast<float>(colorFondo[1]),
                 static_cast<float>(colorFondo[2]), static_cast<float>(colorFondo[3]));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Every state the frame relies on is set again each frame.
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);

    if (observador) observador->dibujar();
    glMatrixMode(GL_MODELVIEW);

    // The bound is read again at every step: drawing may not add objects, but it costs nothing.
    for (uint32_t i = 0; i < materias.cuenta; ++i) {
        Materia* m = materias.elementos[i];
        if (m == observador) continue;
        glLoadIdentity();
        // Only beings are registered in a world.
        static_cast<Apariencia*>(m)->dibujar();
    }
}
