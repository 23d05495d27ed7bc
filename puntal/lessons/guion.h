#pragma once

#include "common/atomic_file.h"
#include "common/diary.h"
#include "common/lesson_content.h"
#include "puntal/frame/identidad.h"
#include "puntal/lessons/sonido.h"
#include "puntal/objects/texto.h"

#include <cstdint>
#include <string>
#include <vector>

class Dios;

// The lesson script: the being that runs today's lesson. It reads the settings file when it is
// made, shows the lesson's cards (common::lessonCards) frame by frame, then advances the
// progress, writes it back and switches the program off (the program then adds the run to the
// diary, from entradaDiario). A card shows its balls or its written number and says its sounds;
// a card that waits for its phrase (an equation's) stays until the phrase has been said. A
// lesson keeps at most common::kMaxLessonCards cards (the first ones; one line on standard
// error says so), an item that shows nothing says why in one line on standard error, and at
// most 500 balls are on screen at once (at "TiempoBit" 0 every card stays: the later ones then
// show fewer or none).
class Guion : public Identidad {
public:
    int32_t pasos;                  // steps lived: 0 at construction, +1 at the end of every vivir
    size_t tarjetaActual;           // the card mostrarBit is handling
    Dios* dios;                     // whose encendido goes off at the end of the lesson; not owned
    std::vector<Identidad*> bolas;  // the beings of the card on screen (the world owns them)
    int32_t leccionActual;
    int32_t paseActual;
    int32_t pasosPorBit;                       // steps per card (60 a second): TiempoBit x 6
    std::vector<common::LessonCard> tarjetas;  // today's lesson, in showing order
    Texto idioma;                              // suffix of the sound names
    Texto base;                     // suffix of the built-in sounds said for a recorded voice's gaps
    bool conFinal;                  // a closing card follows the last card
    bool prueba = false;            // a try-out: one card, and nothing is written
    bool completa = false;          // the last card was shown (cerrarLeccion ran)
    int32_t tarjetasMostradas = 0;  // cards that have appeared so far
    // Why the progress of a complete lesson could not be written, or none.
    common::FileProblem progresoNoGuardado = common::FileProblem::none;

    // A copy of `prototipo` at its position, in its world; reads the settings file, expands
    // today's lesson and seeds the random generator with the time.
    Guion(const Identidad* prototipo, Dios* dios, bool conFinal);
    ~Guion() override;

    void vivir() override;
    int32_t mostrarBit(int32_t paso);
    int32_t mostrarFinal(int32_t paso);
    void cerrarLeccion();
    // Makes the lesson the cards of the one item `item` ("7", "3+2=", "#7"), shown as a
    // try-out: the end of it writes no progress.
    void probar(const std::string& item);
    // The diary's line for this run, ended now in the way `fin` says.
    common::DiaryEntry entradaDiario(common::DiaryEnd fin) const;

private:
    void expandir(const std::string& contenido, const char* nombre);
    void colocarBolas(int32_t n);
    void escribirNumero(int32_t n);
    void decir(const common::LessonCard& tarjeta);

    std::vector<int32_t> duraciones;        // each card's steps: pasosPorBit, or its phrase's when longer
    lecciones::Frase frase, fraseAnterior;  // the phrase playing, and the one before (still read)
    int32_t cuentaBolas = 0;                // the balls of the card on screen: N, or fewer when N did not fit
    int32_t bolasEnPantalla = 0;            // of every card on screen (several at "TiempoBit" 0)
    bool avisadoSitio = false;              // the bound on balls on screen was reported
    int64_t inicio = 0;                     // when the lesson started (seconds since the epoch)
    int32_t leccionMostrada = 0;            // the lesson and pass read at the start
    int32_t paseMostrado = 0;
};
