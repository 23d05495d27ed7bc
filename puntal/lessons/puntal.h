#pragma once

#include "puntal/frame/dios.h"

#include <cstdint>
#include <optional>
#include <string>

class Guion;
class Observador;

// The display program: builds a white world seen through a 40 x 30 camera, with the lesson
// script that shows today's lesson and ends the program. At its end the run is added to the
// practice diary (common::kDiaryFile).
//
// Its command line says how it was started:
//   (the launch token)   started by Tablero: the lesson without the closing card;
//   --probar <item>      a try-out: the cards of one item of a lesson, a number as "%d" writes
//                        it ("7") or an item with signs, written without blanks ("3+2=",
//                        "#7", "#1-3"), spoken in the lesson's language, then the program
//                        ends; nothing is written, neither the progress nor the diary;
//   anything else        started by hand: the lesson, then the closing card.
class Puntal : public Dios {
public:
    Observador* observador = nullptr;  // the camera; the world owns it
    Guion* guion = nullptr;            // the lesson script; the world owns it

    void crear() override;
    bool puedeTerminar() override;
    void terminar() override;
    // The screen the adult chose in Tablero (common::settings::kScreen).
    int32_t pantalla() override;
    virtual ~Puntal();

private:
    bool conEscape = false;  // Escape ended the lesson
};

// The item of a try-out's command line ("--probar <item>"), or none for any other line.
std::optional<std::string> itemDePrueba(const char* lineaComandos);
