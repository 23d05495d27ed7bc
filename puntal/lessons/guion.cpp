#include "puntal/lessons/guion.h"

#include "common/ascii.h"
#include "common/lesson_content.h"
#include "common/settings.h"
#include "common/sound_file.h"
#include "puntal/frame/dios.h"
#include "puntal/frame/universo.h"
#include "puntal/lessons/ajustes.h"
#include "puntal/lessons/azar.h"
#include "puntal/lessons/sonido.h"
#include "puntal/world/aprimitiva.h"
#include "puntal/world/luz.h"
#include "puntal/world/textura.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <limits>
#include <new>
#include <vector>

namespace {

// Values a draw can give. A lesson keeps fewer cards than that, so drawing the values it keeps
// of any range always ends.
constexpr int64_t kValoresDeUnaTirada = 32768;
static_assert(common::kMaxLessonCards <= kValoresDeUnaTirada);

// Balls on screen at once. One card holds about 160 at most, but at "TiempoBit" 0 every card
// starts in the first frame and its balls stay: the cards after this many balls show fewer or
// none, so that no lesson's first frame costs more than one of five cards of 100 balls (the
// largest numbers with a sound).
constexpr int32_t kBolasEnPantalla = 500;

// Attempts to place one ball before the card gives up. A card then holds about 160 balls
// (150 complete on nearly every seed), and a card that cannot be completed still starts
// within a few milliseconds.
constexpr int kIntentosPorBola = 2000;

int32_t acotar(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

Guion::Guion(const Identidad* prototipo, Dios* dios_, bool conFinal_)
    : Identidad(prototipo, Vector(0.0, 0.0, 0.0)), conFinal(conFinal_) {
    inicio = std::time(nullptr);
    lecciones::sembrarAzar(static_cast<uint32_t>(inicio));
    pasos = 0;
    numeroActual = 0;
    dios = dios_;
    bolas = nullptr;
    pasosPorBit = acotar(int64_t{lecciones::leerAjusteEntero(common::settings::kCardTime)} * 6);
    leccionActual = lecciones::leerAjusteEntero(common::settings::kTodayLesson);
    const common::settings::LessonKey clave(leccionActual);
    const std::string contenido = lecciones::leerAjuste(clave.key());
    expandir(contenido.c_str());
    if (const int64_t tarjetas = common::lessonCardCount(contenido.c_str());
        tarjetas > common::kMaxLessonCards)
        std::cerr << "Puntal: " << clave.name << " makes " << tarjetas << " cards; only the first "
                  << common::kMaxLessonCards << " are shown\n";
    paseActual = lecciones::leerAjusteEntero(common::settings::kTodayPass);
    const std::string textoIdioma = lecciones::leerAjuste(common::settings::kLanguage);
    idioma = textoIdioma.c_str();
    // A recorded voice says what it has no recording of in its base voice; the built-in
    // voices have every number there is a sound for.
    const bool grabada = !textoIdioma.empty() &&
                         !common::sameIgnoringAsciiCase(textoIdioma, common::settings::kEnglish);
    base = grabada ? common::builtInSuffix(common::readVoiceBase(textoIdioma)) : textoIdioma.c_str();
    leccionMostrada = leccionActual;
    paseMostrado = paseActual;
}

Guion::~Guion() {
    // The balls belong to the world; only the array is ours.
    std::free(bolas);
}

// Expands entry by entry and stops at the lesson's bound: what lies beyond it is never built.
void Guion::expandir(const char* contenido) {
    for (const common::LessonEntry& e : common::readLessonContent(contenido)) {
        const int64_t cupo = common::kMaxLessonCards - int64_t{numeros.cuenta};
        if (e.range) expandirRango(e.from, e.to, cupo);
        else if (cupo > 0) numeros.agregar(e.from);
    }
}

// The first `cupo` values of the range (all of them when it has fewer), each once, in the
// order the generator first draws them. Draws that repeat a value do not count.
void Guion::expandirRango(int32_t desde, int32_t hasta, int64_t cupo) {
    if (desde > hasta || cupo <= 0) return;
    const int64_t cuantos = int64_t{hasta} - desde + 1;
    const int64_t tomar = std::min(cuantos, cupo);
    TColeccion<int>* sacados = new TColeccion<int>;
    // Looking a value up in `sacados` would make a range of thousands of values cost seconds.
    std::vector<bool> visto(static_cast<size_t>(std::min(cuantos, kValoresDeUnaTirada)));
    while (int64_t{sacados->cuenta} < tomar) {
        const int64_t desplazamiento = lecciones::azar() % cuantos;
        if (visto[static_cast<size_t>(desplazamiento)]) continue;
        visto[static_cast<size_t>(desplazamiento)] = true;
        const int32_t valor = static_cast<int32_t>(desde + desplazamiento);
        sacados->agregar(valor);
        numeros.agregar(valor);
    }
    sacados->liberar();
}

void Guion::vivir() {
    int32_t v = pasos;
    for (uint32_t i = 0; i < numeros.cuenta; ++i) {
        numeroActual = numeros.elementos[i];
        v = mostrarBit(v);
    }
    if (conFinal) v = mostrarFinal(v);
    if (v > 0) cerrarLeccion();
    pasos += 1;
}

void Guion::colocarBolas(int32_t n) {
    const int32_t sitio = kBolasEnPantalla - bolasEnPantalla;
    TColeccion<Vector>* tomadas = new TColeccion<Vector>;
    for (int32_t i = 0; i < std::min(n, sitio); ++i) {
        bool colocada = false;
        for (int intento = 0; intento < kIntentosPorBola && !colocada; ++intento) {
            const double x = ((lecciones::azar() % 360) - 180) / 10.0;
            const double y = ((lecciones::azar() % 260) - 130) / 10.0;
            const Vector posicion(x, y, 0.0);
            colocada = true;
            for (uint32_t j = 0; j < tomadas->cuenta && colocada; ++j)
                colocada = (posicion - tomadas->elementos[j]).modulo() >= 2.0;
            if (colocada) tomadas->agregar(posicion);
        }
        if (!colocada) {
            std::cerr << "Puntal: only " << tomadas->cuenta << " of " << n
                      << " balls fit on the card at 2 units apart\n";
            break;
        }
    }
    if (static_cast<int32_t>(tomadas->cuenta) == sitio && sitio < n && !avisadoSitio) {
        std::cerr << "Puntal: at most " << kBolasEnPantalla
                  << " balls are on screen at once; the cards after them show fewer or none\n";
        avisadoSitio = true;
    }
    // The array is sized to the balls made: a number far beyond what fits never asks for
    // memory it would not use.
    cuentaBolas = static_cast<int32_t>(tomadas->cuenta);
    bolasEnPantalla += cuentaBolas;
    std::free(bolas);
    bolas = static_cast<Identidad**>(std::malloc(sizeof(Identidad*) * std::max(1, cuentaBolas)));
    if (!bolas) throw std::bad_alloc();
    for (int32_t i = 0; i < cuentaBolas; ++i) {
        Identidad* bola = new Identidad(this, tomadas->elementos[i]);
        bola->ponerDibujo(new APEsfera);
        bolas[i] = bola;
    }
    tomadas->liberar();
}

int32_t Guion::mostrarBit(int32_t paso) {
    if (paso < 0) return -1;
    if (paso == 0) {
        universo->mostrarPaso = true;
        ++tarjetasMostradas;
        colocarBolas(numeroActual);
        char nombre[256];
        const int largo = std::snprintf(nombre, sizeof nombre, "%d%s.WAV", numeroActual,
                                        idioma.cadena ? idioma.cadena : "");
        // A name that does not fit the buffer plays nothing.
        if (largo > 0 && largo < static_cast<int>(sizeof nombre)) {
            char nombreBase[32];
            std::snprintf(nombreBase, sizeof nombreBase, "%d%s.WAV", numeroActual,
                          base.cadena ? base.cadena : "");
            Texto sonido(nombre);
            Texto respaldo(nombreBase);
            lecciones::reproducirSonido(sonido, respaldo);
        }
    } else if (int64_t{paso} == int64_t{pasosPorBit} - 1) {  // pasosPorBit may be the lowest int32
        for (int32_t i = 0; i < cuentaBolas; ++i) bolas[i]->muerta = true;
        std::free(bolas);
        bolas = nullptr;
        bolasEnPantalla -= cuentaBolas;
        cuentaBolas = 0;
    }
    return acotar(int64_t{paso} - pasosPorBit);
}

int32_t Guion::mostrarFinal(int32_t paso) {
    if (paso < 0) return -1;
    if (paso == 0) {
        universo->mostrarPaso = true;
        // Lighting goes off for good: the picture is shown unlit.
        Percepcion* mundo = universo;
        delete mundo->luz;
        mundo->luz = nullptr;

        Identidad* tarjeta = new Identidad(this, Vector(0.0, 0.0, 0.0));
        tarjeta->ponerDibujo(new APCuadrado);
        delete tarjeta->textura;
        tarjeta->textura = new Textura;
        tarjeta->escala = Vector(25.0, 25.0, 25.0);
        const double blanco[4] = {1.0, 1.0, 1.0, 0.0};
        tarjeta->ponerColor(blanco);
    }
    return acotar(int64_t{paso} - pasosPorBit);
}

void Guion::cerrarLeccion() {
    completa = true;
    dios->encendido = false;
    if (prueba) return;
    // Written together, from the file as it is now: a lesson advanced with its pass not reset
    // would lose a pass.
    progresoNoGuardado = lecciones::escribirAjustesEnteros([this](const common::ProfileSnapshot& archivo) {
        const size_t capacidad = common::settings::kEndOfLessonCapacity;
        const int32_t pases = lecciones::leerAjusteEntero(archivo, common::settings::kPassesPerLesson,
                                                          capacidad);
        int64_t pase = int64_t{paseActual} + 1;
        lecciones::AjustesEnteros progreso;
        if (pase > pases) {
            pase = 1;
            const int32_t totalLecciones = lecciones::leerAjusteEntero(
                archivo, common::settings::kLessonCount, capacidad);
            int64_t leccion = int64_t{leccionActual} + 1;
            if (leccion > totalLecciones) leccion = 1;
            leccionActual = static_cast<int32_t>(leccion);
            progreso.emplace_back(common::settings::kTodayLesson, leccionActual);
        }
        paseActual = static_cast<int32_t>(pase);
        progreso.emplace_back(common::settings::kTodayPass, paseActual);
        return progreso;
    });
}

void Guion::probar(int32_t numero) {
    prueba = true;
    numeros.vaciar();
    numeros.agregar(numero);
}

common::DiaryEntry Guion::entradaDiario(common::DiaryEnd fin) const {
    common::DiaryEntry e = common::diaryEntryStartedAt(inicio);
    e.lesson = leccionMostrada;
    e.pass = paseMostrado;
    e.cardsShown = tarjetasMostradas;
    e.cards = static_cast<int32_t>(numeros.cuenta);
    e.end = fin;
    e.progressSaved = progresoNoGuardado == common::FileProblem::none;
    return e;
}
