#pragma once
// What the drawing uses beyond OpenGL 1.1 where the GL in use offers it. Without it the
// drawing takes the plain path (a GLU quadric per sphere, every frame drawn in full), which
// gives the same picture, pixel for pixel, only slower.
struct CapacidadesGL {
    // Buffer objects (GL 1.5) and multi-draw (GL 1.4): a sphere's mesh is made once per
    // context and drawn from a buffer.
    bool mallas = false;
    // Framebuffer objects with blits (GL 3.0 or ARB_framebuffer_object): the finished picture
    // is kept, and shown again while nothing that draws it has changed.
    bool cuadroGuardado = false;
};

// Found out from the GL current at the first call (a context must be current then) and kept:
// every context of the process comes from the same driver. A field may be cleared afterwards
// to take the plain path from then on.
CapacidadesGL& capacidadesGL();
