#include "guion.h"

#include "ajustes.h"
#include "aprimitiva.h"
#include "azar.h"
#include "contenido.h"
#include "sonido.h"
#include "textura.h"
#include "universo.h"
#include "luz.h"
#include "puntal/frame/dios.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <limits>
#include <new>
#include <vector>

namespace {

// Values a draw can give: a range of more values than this cannot be completed by drawing.
constexpr int64_t kValoresDeUnaTirada = 32768;

// Attempts to place one ball before the card gives up. A card then holds about 160 balls
// (150 complete on nearly every seed), and a card that cannot be completed still starts
// within a few milliseconds.
constexpr int kIntentosPorBola = 2000;

int32_t acotar(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

Guion::Guion(const Identidad* prototipo, Dios* dios_, bool conFinal_)
    : Identidad(prototipo, Vector(0.0, 0.0, 0.0)), conFinal(conFinal_) {
    sembrarAzar(static_cast<uint32_t>(std::time(nullptr)));
    pasos = 0;
    numeroActual = 0;
    dios = dios_;
    bolas = nullptr;
    pasosPorBit = acotar(int64_t{leerAjusteEntero("General", "TiempoBit", "40", 1024)} * 6);
    leccionActual = leerAjusteEntero("General", "LeccionActual", "1", 1024);
    char clave[32];
    std::snprintf(clave, sizeof clave, "Leccion%d", leccionActual);
    expandir(leerAjuste("Lecciones", clave, "", 1024).c_str());
    paseActual = leerAjusteEntero("General", "PaseActual", "1", 1024);
    idioma = leerAjuste("General", "Idioma", "", 1024).c_str();
}

Guion::~Guion() {
    // The balls belong to the world; only the array is ours.
    std::free(bolas);
}

void Guion::expandir(const char* contenido) {
    for (const EntradaContenido& e : leerContenido(contenido)) {
        if (e.esRango)
            expandirRango(e.desde, e.hasta);
        else
            numeros.agregar(e.desde);
    }
}

// Each value of the range once, in the order the generator first draws it. Draws that repeat
// a value do not count. A draw reaches at most 32768 values: the values of a longer range
// that drawing can never give follow in a shuffled order.
void Guion::expandirRango(int32_t desde, int32_t hasta) {
    if (desde > hasta) return;
    const int64_t cuantos = int64_t{hasta} - desde + 1;
    const int64_t alcanzables = std::min(cuantos, kValoresDeUnaTirada);
    TColeccion<int>* sacados = new TColeccion<int>;
    // Looking a value up in `sacados` would make a range of thousands of values cost seconds.
    std::vector<bool> visto(static_cast<size_t>(alcanzables));
    while (int64_t{sacados->cuenta} < alcanzables) {
        const int64_t desplazamiento = azar() % cuantos;
        if (visto[static_cast<size_t>(desplazamiento)]) continue;
        visto[static_cast<size_t>(desplazamiento)] = true;
        const int32_t valor = static_cast<int32_t>(desde + desplazamiento);
        sacados->agregar(valor);
        numeros.agregar(valor);
    }
    sacados->liberar();

    std::vector<int32_t> resto;
    for (int64_t v = desde + alcanzables; v <= hasta; ++v) resto.push_back(static_cast<int32_t>(v));
    for (size_t i = resto.size(); i > 1; --i) {
        const int64_t tirada = (int64_t{azar()} << 15) | azar();
        std::swap(resto[i - 1], resto[static_cast<size_t>(tirada % static_cast<int64_t>(i))]);
    }
    for (int32_t v : resto) numeros.agregar(v);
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
    TColeccion<Vector>* tomadas = new TColeccion<Vector>;
    for (int32_t i = 0; i < n; ++i) {
        bool colocada = false;
        for (int intento = 0; intento < kIntentosPorBola && !colocada; ++intento) {
            const double x = ((azar() % 360) - 180) / 10.0;
            const double y = ((azar() % 260) - 130) / 10.0;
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
    // The array is sized to the balls made: a number far beyond what fits never asks for
    // memory it would not use.
    cuentaBolas = static_cast<int32_t>(tomadas->cuenta);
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
        colocarBolas(numeroActual);
        char nombre[256];
        const int largo = std::snprintf(nombre, sizeof nombre, "%d%s.WAV", numeroActual,
                                        idioma.cadena ? idioma.cadena : "");
        // A name that does not fit the buffer plays nothing.
        if (largo > 0 && largo < static_cast<int>(sizeof nombre)) {
            Texto sonido(nombre);
            reproducirSonido(sonido);
        }
    } else if (int64_t{paso} == int64_t{pasosPorBit} - 1) {   // pasosPorBit may be the lowest int32
        for (int32_t i = 0; i < cuentaBolas; ++i) bolas[i]->muerta = true;
        std::free(bolas);
        bolas = nullptr;
        cuentaBolas = 0;
    }
    return acotar(int64_t{paso} - pasosPorBit);
}

int32_t Guion::mostrarFinal(int32_t paso) {
    if (paso < 0) return -1;
    if (paso == 0) {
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
    const int32_t pases = leerAjusteEntero("General", "PasesPorLeccion", "1", 16);
    int64_t pase = int64_t{paseActual} + 1;
    if (pase > pases) {
        pase = 1;
        const int32_t lecciones = leerAjusteEntero("General", "Lecciones", "1", 16);
        int64_t leccion = int64_t{leccionActual} + 1;
        if (leccion > lecciones) leccion = 1;
        leccionActual = static_cast<int32_t>(leccion);
        escribirAjusteEntero("General", "LeccionActual", leccionActual);
    }
    paseActual = static_cast<int32_t>(pase);
    escribirAjusteEntero("General", "PaseActual", paseActual);
    dios->encendido = false;
}
