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
#include "puntal/platform/audio.h"
#include "puntal/world/aprimitiva.h"
#include "puntal/world/luz.h"
#include "puntal/world/numero_escrito.h"
#include "puntal/world/textura.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <limits>
#include <vector>

namespace {

// Balls on screen at once. One card holds about 160 at most, but at "TiempoBit" 0 every card
// starts in the first frame and its balls stay: the cards after this many balls show fewer or
// none, so that no lesson's first frame costs more than one of five cards of 100 balls (the
// largest numbers with a sound).
constexpr int32_t kBolasEnPantalla = 500;

// Attempts to place one ball before the card gives up. A card then holds about 160 balls
// (common::kBallsThatFit complete on nearly every seed), and a card that cannot be completed
// still starts within a few milliseconds.
constexpr int kIntentosPorBola = 2000;

// The card is 40 x 30 units about the origin: a written number is two thirds of its height,
// narrower when that would not leave a margin of two units each side.
constexpr double kAltoNumero = 20.0;
constexpr double kAnchoNumero = 36.0;

int32_t acotar(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

const char* porQueNada(common::ItemFault f) {
    switch (f) {
    case common::ItemFault::malformed:
        return "it is neither a number, a range nor an equation";
    case common::ItemFault::reversedRange:
        return "a range goes from the larger to the smaller";
    case common::ItemFault::notWhole:
        return "the division does not give a whole number";
    case common::ItemFault::negative:
        return "the result is below zero";
    case common::ItemFault::tooLarge:
        return "a number is beyond 1000";
    case common::ItemFault::wrongResult:
        return "the written result is not the result";
    case common::ItemFault::none:
        break;
    }
    return "";
}

}  // namespace

Guion::Guion(const Identidad* prototipo, Dios* dios_, bool conFinal_)
    : Identidad(prototipo, Vector(0.0, 0.0, 0.0)), conFinal(conFinal_) {
    inicio = std::time(nullptr);
    lecciones::sembrarAzar(static_cast<uint32_t>(inicio));
    pasos = 0;
    tarjetaActual = 0;
    dios = dios_;
    pasosPorBit = acotar(int64_t{lecciones::leerAjusteEntero(common::settings::kCardTime)} * 6);
    leccionActual = lecciones::leerAjusteEntero(common::settings::kTodayLesson);
    const common::settings::LessonKey clave(leccionActual);
    expandir(lecciones::leerAjuste(clave.key()), clave.name.c_str());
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
    // A phrase still playing reads our bytes.
    if (!frase.imagen.empty() || !fraseAnterior.imagen.empty()) audio::stop();
}

// The lesson's cards, which stop at the lesson's bound: what lies beyond it is never built.
void Guion::expandir(const std::string& contenido, const char* nombre) {
    const std::vector<common::LessonItem> items = common::readLessonItems(contenido.c_str());
    int64_t todas = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        todas += common::itemCardCount(items[i]);
        const common::ItemFault f = items[i].fault;
        if (f != common::ItemFault::none && items[i].kind != common::ItemKind::range)
            std::cerr << "Puntal: " << nombre << ", item " << i + 1 << " shows nothing: " << porQueNada(f)
                      << "\n";
    }
    tarjetas = common::lessonCards(items, lecciones::azar);
    duraciones.assign(tarjetas.size(), pasosPorBit);
    if (todas > common::kMaxLessonCards)
        std::cerr << "Puntal: " << nombre << " makes " << todas << " cards; only the first "
                  << common::kMaxLessonCards << " are shown\n";
}

void Guion::vivir() {
    int32_t v = pasos;
    for (size_t i = 0; i < tarjetas.size(); ++i) {
        tarjetaActual = i;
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
    // Sized to the balls made: a number far beyond what fits never asks for memory it would
    // not use.
    cuentaBolas = static_cast<int32_t>(tomadas->cuenta);
    bolasEnPantalla += cuentaBolas;
    bolas.clear();
    bolas.reserve(static_cast<size_t>(cuentaBolas));
    for (int32_t i = 0; i < cuentaBolas; ++i) {
        Identidad* bola = new Identidad(this, tomadas->elementos[i]);
        bola->ponerDibujo(new APEsfera);
        bolas.push_back(bola);
    }
    tomadas->liberar();
}

void Guion::escribirNumero(int32_t n) {
    cuentaBolas = 0;
    Identidad* numero = new Identidad(this, Vector(0.0, 0.0, 0.0));
    numero->ponerDibujo(new APNumero(n));
    const double escala = std::min(kAltoNumero, kAnchoNumero / APNumero::ancho(n));
    numero->escala = Vector(escala, escala, escala);
    bolas.assign(1, numero);
}

void Guion::decir(const common::LessonCard& tarjeta) {
    const char* sufijo = idioma.cadena ? idioma.cadena : "";
    if (tarjeta.waitsForPhrase) {
        fraseAnterior = std::move(frase);
        frase = lecciones::componerFrase(tarjeta.said, sufijo, base.cadena ? base.cadena : "");
        lecciones::reproducirFrase(frase);
        // The card stays until the phrase has ended, a step more for the frame it starts with.
        if (frase.muestras > 0)
            duraciones[tarjetaActual] = acotar(std::max<int64_t>(pasosPorBit, frase.pasos() + 1));
        return;
    }
    if (tarjeta.said.empty()) return;
    char nombre[256];
    const int largo = std::snprintf(nombre, sizeof nombre, "%s%s.WAV", tarjeta.said.front().c_str(), sufijo);
    // A name that does not fit the buffer plays nothing.
    if (largo > 0 && largo < static_cast<int>(sizeof nombre)) {
        // What a recorded voice has no recording of, its base voice says.
        const std::string nombreBase = tarjeta.said.front() + (base.cadena ? base.cadena : "") + ".WAV";
        Texto sonido(nombre);
        Texto respaldo(nombreBase.c_str());
        lecciones::reproducirSonido(sonido, respaldo);
    }
}

int32_t Guion::mostrarBit(int32_t paso) {
    if (paso < 0) return -1;
    const common::LessonCard& tarjeta = tarjetas[tarjetaActual];
    const int32_t duracion = duraciones[tarjetaActual];
    if (paso == 0) {
        universo->mostrarPaso = true;
        ++tarjetasMostradas;
        if (tarjeta.drawn == common::Drawn::numeral) escribirNumero(tarjeta.value);
        else colocarBolas(tarjeta.value);
        decir(tarjeta);
        return acotar(int64_t{paso} - duraciones[tarjetaActual]);
    }
    if (int64_t{paso} == int64_t{duracion} - 1) {  // the duration may be the lowest int32
        for (Identidad* b : bolas) b->muerta = true;
        bolas.clear();
        bolasEnPantalla -= cuentaBolas;
        cuentaBolas = 0;
    }
    return acotar(int64_t{paso} - duracion);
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

void Guion::probar(const std::string& item) {
    prueba = true;
    // One item: a comma would make it several.
    tarjetas = common::lessonCards(common::readLessonItems(item.substr(0, item.find(',')).c_str()),
                                   lecciones::azar);
    duraciones.assign(tarjetas.size(), pasosPorBit);
}

common::DiaryEntry Guion::entradaDiario(common::DiaryEnd fin) const {
    common::DiaryEntry e = common::diaryEntryStartedAt(inicio);
    e.lesson = leccionMostrada;
    e.pass = paseMostrado;
    e.cardsShown = tarjetasMostradas;
    e.cards = static_cast<int32_t>(tarjetas.size());
    e.end = fin;
    e.progressSaved = progresoNoGuardado == common::FileProblem::none;
    return e;
}
