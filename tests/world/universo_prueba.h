#pragma once
// The world these tests build in: the container's bottom layer alone, all that matter and its
// space need (the whole container switches the light on, which wants a GL context).
#include "puntal/world/espacio.h"

class Universo : public Espacio {};
