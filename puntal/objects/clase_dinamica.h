#pragma once

#include <cstdint>

// Live ClaseDinamica objects of any class: +1 on every construction, -1 on every destruction.
// A diagnostic count; nothing in the program acts on it.
extern int32_t objetosVivos;

// The reference-counted base. A ClaseDinamica made with new starts with one reference,
// owned by its maker; references are given up with liberar, never with delete. One embedded
// in another object (or on the stack) dies with its owner instead.
// Not copyable: a copy would share whatever the object owns.
class ClaseDinamica {
public:
    int32_t referencias;

    ClaseDinamica();
    ClaseDinamica(const ClaseDinamica&) = delete;
    ClaseDinamica& operator=(const ClaseDinamica&) = delete;

    virtual ~ClaseDinamica();
    virtual int32_t liberar();  // drops one reference; deletes at 0; returns what is left

    void retener() { ++referencias; }
};
