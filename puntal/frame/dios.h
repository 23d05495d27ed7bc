#pragma once
// The engine's root: the one object of the program, made statically before the entry runs,
// holding the process-wide state and building the world when the window is created.
#include "puntal/platform/window.h"

#include <cstdint>

class Universo;

class Dios {
public:
    Dios();
    Dios(const Dios&) = delete;
    Dios& operator=(const Dios&) = delete;

    // Builds the world; called once, while the window is being created, with the GL context
    // current.
    virtual void crear() = 0;
    // Asked each time Escape goes down or up: true lets the program quit.
    virtual bool puedeTerminar();
    // Called once when the message loop has ended, before the run routine returns.
    virtual void terminar() {}
    // The number of the screen a full-screen window goes on (window::chooseScreen), asked once
    // before the window is made: the primary, 1, unless the program says otherwise.
    virtual int32_t pantalla() { return 1; }

    const char* lineaComandos = nullptr;  // the command line after the program name; not owned
    bool encendido = true;                // the message loop runs while it is true
    Universo* universo = nullptr;         // the world; never destroyed by the program
    window::Handle ventana = nullptr;
    window::GLContext contextoGL = nullptr;
    int32_t ancho = 0;
    int32_t alto = 0;
    bool pantallaCompleta = true;
    int estadoSalida = 0;  // what the run routine returns once the loop has ended

protected:
    // Only the static object of an application class is ever destroyed, as itself: the
    // destructor is not virtual, and not reachable through a Dios pointer.
    ~Dios();
};

using RutinaEjecutar = int (*)(const char* lineaComandos);

extern Dios* instanciaDios;
extern RutinaEjecutar ejecutarDios;

// The run routine: opens the window, runs the message loop and returns the root's estadoSalida.
int ejecutar(const char* lineaComandos);
int64_t procedimientoVentana(window::Handle ventana, window::Message mensaje, uint64_t w, int64_t l);
int bucleMensajes();
