#include "puntal/frame/percepcion.h"

#include "puntal/frame/big_bang.h"
#include "puntal/frame/identidad.h"
#include "puntal/frame/observador.h"
#include "puntal/world/apariencia.h"
#include "puntal/world/aprimitiva.h"
#include "puntal/world/luz.h"
#include "puntal/world/numero_escrito.h"
#include "puntal/world/textura.h"

#include <GL/gl.h>

#include <functional>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

// Appends the bytes of values to a frame's signature.
class Firmador {
public:
    explicit Firmador(Percepcion::Firma& firma) : firma_(firma) { firma_.clear(); }

    template <typename T>
    void poner(const T& valor) {
        const auto* p = reinterpret_cast<const uint8_t*>(&valor);
        firma_.insert(firma_.end(), p, p + sizeof valor);
    }
    void ponerVector(const Vector& v) {
        poner(v.x);
        poner(v.y);
        poner(v.z);
    }
    void ponerEstado(GLenum capacidad) { poner(glIsEnabled(capacidad)); }
    template <int N>
    void ponerFlotantes(void (*leer)(GLenum, GLenum, GLfloat*), GLenum objeto, GLenum nombre) {
        GLfloat valores[N];
        leer(objeto, nombre, valores);
        poner(valores);
    }

private:
    Percepcion::Firma& firma_;
};

std::vector<std::type_index>& dibujosConocidos() {
    static std::vector<std::type_index> tipos{typeid(Identidad), typeid(BigBang)};
    return tipos;
}

bool dibujoConocido(const std::type_info& tipo) {
    for (const std::type_index& t : dibujosConocidos())
        if (t == tipo) return true;
    return false;
}

bool formaConocida(const APrimitiva* dibujo) {
    if (!dibujo) return true;
    const std::type_info& tipo = typeid(*dibujo);
    return tipo == typeid(APEsfera) || tipo == typeid(APCuadrado) || tipo == typeid(APNumero);
}

// Everything the frame's picture is made from, besides what each object's own dibujar may
// read (told apart afterwards by counting the objects drawn through Apariencia::dibujar). False
// when the pass may read something else too (a camera or
// a shape of another kind, or a clipped picture): then the picture must be drawn.
bool firmar(const Percepcion& mundo, Percepcion::Firma& firma) {
    Firmador f(firma);
    GLint vista[4];
    glGetIntegerv(GL_VIEWPORT, vista);
    f.poner(vista);
    f.poner(mundo.colorFondo);
    // What the pass does not set itself: the light, the shading and what is switched on.
    for (GLenum capacidad : {GL_LIGHTING, GL_LIGHT0, GL_TEXTURE_2D, GL_COLOR_MATERIAL, GL_SCISSOR_TEST,
                             GL_CULL_FACE, GL_BLEND, GL_FOG, GL_NORMALIZE})
        f.ponerEstado(capacidad);
    if (glIsEnabled(GL_SCISSOR_TEST)) return false;  // a clipped copy would not be the whole picture
    f.ponerFlotantes<4>(glGetLightfv, GL_LIGHT0, GL_POSITION);
    f.ponerFlotantes<4>(glGetMaterialfv, GL_FRONT, GL_SPECULAR);
    f.ponerFlotantes<1>(glGetMaterialfv, GL_FRONT, GL_SHININESS);
    GLint sombreado = 0;
    glGetIntegerv(GL_SHADE_MODEL, &sombreado);
    f.poner(sombreado);
    GLdouble profundidad[2];
    glGetDoublev(GL_DEPTH_RANGE, profundidad);
    f.poner(profundidad);

    if (const Observador* camara = mundo.observador) {
        if (typeid(*camara) != typeid(Observador)) return false;
        f.poner(camara->proyeccion.m);
        f.ponerVector(camara->posicion);
    }
    for (uint32_t i = 0; i < mundo.materias.cuenta; ++i) {
        const Materia* m = mundo.materias.elementos[i];
        if (m == mundo.observador) continue;
        const auto* a = static_cast<const Apariencia*>(m);
        if (!formaConocida(a->dibujo) || !dibujoConocido(typeid(*a))) return false;
        f.poner(typeid(*a).hash_code());
        f.poner(a->dibujo ? typeid(*a->dibujo).hash_code() : 0);
        // A written number's picture is its digits.
        if (const auto* numero = dynamic_cast<const APNumero*>(a->dibujo)) f.poner(numero->valor());
        f.poner(a->color);
        f.ponerVector(a->posicion);
        f.ponerVector(a->escala);
        f.ponerVector(a->rotacion);
        const ImagenRGB* imagen = a->textura ? a->textura->imagen : nullptr;
        f.poner(a->textura != nullptr);
        f.poner(imagen != nullptr);
        if (imagen) {
            f.poner(imagen->ancho);
            f.poner(imagen->alto);
            const std::string_view pixeles(reinterpret_cast<const char*>(imagen->pixeles),
                                           size_t(imagen->ancho) * size_t(imagen->alto) * 3);
            f.poner(std::hash<std::string_view>{}(pixeles));
        }
    }
    return true;
}

}  // namespace

void Percepcion::conocerDibujo(const std::type_info& tipo) {
    if (!dibujoConocido(tipo)) dibujosConocidos().emplace_back(tipo);
}

Percepcion::Percepcion() : colorFondo{0.0, 0.0, 0.0, 0.0}, observador(nullptr), luz(new Luz) {}

Percepcion::~Percepcion() { delete luz; }

void Percepcion::avanzar() {
    Espacio::avanzar();
    dibujar();
}

void Percepcion::dibujar(bool omitirRepetido) {
    // The inputs are signed first: none of them is set by the pass itself.
    Firma firma;
    const bool conocida = firmar(*this, firma);
    repetido = conocida && firma == firmaAnterior;
    firmaAnterior = conocida ? std::move(firma) : Firma{};
    if (repetido && omitirRepetido) return;

    glClearColor(static_cast<float>(colorFondo[0]), static_cast<float>(colorFondo[1]),
                 static_cast<float>(colorFondo[2]), static_cast<float>(colorFondo[3]));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Every state the frame relies on is set again each frame.
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);

    if (observador) observador->dibujar();
    glMatrixMode(GL_MODELVIEW);

    const uint64_t antes = aparienciasDibujadas;
    uint32_t dibujadas = 0;
    // The bound is read again at every step: drawing may not add objects, but it costs nothing.
    for (uint32_t i = 0; i < materias.cuenta; ++i) {
        Materia* m = materias.elementos[i];
        if (m == observador) continue;
        glLoadIdentity();
        // Only beings are registered in a world.
        static_cast<Apariencia*>(m)->dibujar();
        ++dibujadas;
    }
    // Each object drawn by Apariencia::dibujar itself, and by nothing else, or the picture was
    // made from more than the inputs signed: the next one is not known to repeat it.
    if (aparienciasDibujadas - antes != dibujadas) firmaAnterior.clear();
}
