#pragma once

class MPrimitiva;

// A drawn shape: a bare tag of its kind that emits its geometry in its own unit space, with
// the colour, texture and placement its owner has set. Owned by an Apariencia, destroyed
// through this base.
class APrimitiva {
public:
    APrimitiva() = default;
    APrimitiva(const APrimitiva&) = delete;
    APrimitiva& operator=(const APrimitiva&) = delete;

    virtual APrimitiva* clonar() const = 0;  // same kind, or null when out of memory
    virtual void dibujar(void* datosDibujo) = 0;
    virtual MPrimitiva* crearForma() const;  // the matching collision shape; here none
    virtual ~APrimitiva() = default;
};

// Sphere of radius 1 about the origin: what a GLU quadric with its default settings draws with
// 25 slices and 25 stacks, vertex for vertex. Where GL has buffer objects (capacidadesGL) the
// geometry is made once per context and kept in a buffer; elsewhere a quadric is made per draw.
class APEsfera : public APrimitiva {
public:
    APrimitiva* clonar() const override;
    void dibujar(void* datosDibujo) override;
    MPrimitiva* crearForma() const override;  // an MPEsfera
};

// Unit square in the plane z = 0, centred on the origin, with the texture's bottom-left corner
// at its bottom-left corner: one polygon, vertices clockwise as seen from +z, no normal.
class APCuadrado : public APrimitiva {
public:
    APrimitiva* clonar() const override;
    void dibujar(void* datosDibujo) override;
    MPrimitiva* crearForma() const override;  // an MPCuadrado with the standard corners
};
