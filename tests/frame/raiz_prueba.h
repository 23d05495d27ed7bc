#pragma once
// A root for in-process tests: the world needs one to hang from, nothing more.
#include "puntal/frame/dios.h"

class RaizPrueba : public Dios {
public:
    void crear() override {}
};
