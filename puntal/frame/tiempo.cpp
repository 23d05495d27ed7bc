#include "puntal/frame/tiempo.h"

#include "puntal/frame/ser.h"
#include "puntal/objects/frase.h"

Tiempo::~Tiempo() {
    // The beings destroyed with the world must not reach back into this layer.
    if (oyente) oyente->escuchando = false;
    oyente = nullptr;
}

void Tiempo::avanzar() {
    pasar();
    dibujar();
}

void Tiempo::pasar() {
    mostrarPaso = false;
    // Beings made during the pass are appended and live in the same pass: the bound is read
    // again at every step.
    for (uint32_t i = 0; i < materias.cuenta; ++i) static_cast<Ser*>(materias.elementos[i])->vivir();
    Espacio::avanzar();
}

void Tiempo::tecla(int32_t codigo, bool pulsada) {
    if (!oyente) return;
    Frase* frase = new Frase;
    frase->codigo = codigo;
    frase->soltada = !pulsada;
    oyente->oir(frase);
    frase->liberar();
}
