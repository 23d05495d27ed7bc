/*
 * Sets the world's background colour; `rgba` must point to four doubles.
 */
#include "puntal/frame/big_bang.h"

#include "puntal/frame/universo.h"

void BigBang::ponerColorFondo(const double* rgba) {
    for (int i = 0; i < 4; ++i) universo->colorFondo[i] = rgba[i];
}
