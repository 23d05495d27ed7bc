#pragma once

#include "puntal/frame/tiempo.h"

// The world container the program makes: Espacio, Percepcion and Tiempo in one.
class Universo : public Tiempo {};

// Makes the world (the GL context must be current), stores it in the root's universo and
// returns it.
Universo* crearUniverso();
