// The display program's one root object, made before the entry runs.
#include "puntal/lessons/puntal.h"

static Puntal puntal;
