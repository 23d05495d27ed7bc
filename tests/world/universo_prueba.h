#pragma once
// The world these tests build in: the container's bottom layer alone, standing in for the
// whole container until its upper layers exist.
#include "espacio.h"

class Universo : public Espacio {};
