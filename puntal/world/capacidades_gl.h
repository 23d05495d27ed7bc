#pragma once
// What the drawing uses beyond OpenGL 1.1 where the GL in use offers it. Without it the
// drawing takes the plain path (a GLU quadric per sphere), which
// gives the same picture, pixel for pixel, only slower.
struct CapacidadesGL {
    // Buffer objects (GL 1.5) and multi-draw (GL 1.4): a sphere's mesh is made once per
    // context and drawn from a buffer.
    bool mallas = false;
};

// Found out from the GL current at the first call (a context must be current then) and kept:
// every context of the process comes from the same driver. A field may be cleared afterwards
// to take the plain path from then on.
CapacidadesGL& capacidadesGL();
