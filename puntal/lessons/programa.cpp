// The display program's one root object, made before the entry runs.
#include "puntal.h"

static Puntal puntal;
