#include "puntal/lessons/puntal.h"

#include "common/ascii.h"
#include "common/launch_token.h"
#include "common/profile.h"
#include "puntal/frame/big_bang.h"
#include "puntal/frame/observador.h"
#include "puntal/frame/universo.h"
#include "puntal/lessons/guion.h"

#include <cstring>

Puntal::~Puntal() = default;

void Puntal::crear() {
    // A run killed while it wrote the progress may have left its temporary file behind.
    common::removeAbandonedTemporaries(common::kSettingsFile);
    Universo* mundo = crearUniverso();
    // Every being copied from it starts with its colour: the lesson script, and the balls.
    BigBang bigBang(mundo);
    const double blanco[4] = {1.0, 1.0, 1.0, 0.0};
    bigBang.ponerColorFondo(blanco);
    const double rojo[4] = {0.8, 0.0, 0.0, 0.0};
    bigBang.ponerColor(rojo);

    observador = new Observador(&bigBang);
    observador->ponerProyeccion(40, 30);
    observador->posicion = observador->posicion + Vector(20.0, 15.0, 0.0);

    window::hidePointer();

    // Started by Tablero: the token alone; anything else ends the lesson with the closing card.
    const bool conFinal = std::strncmp(lineaComandos ? lineaComandos : "", common::kLaunchToken,
                                       sizeof common::kLaunchToken) != 0;
    Guion* guion = new Guion(&bigBang, this, conFinal);
    const bool ingles = guion->idioma.cadena && common::sameIgnoringAsciiCase(guion->idioma.cadena, "ingles");
    window::keepScreenOn("Puntal", ingles ? "Lesson in progress" : "Lección en curso");
}
