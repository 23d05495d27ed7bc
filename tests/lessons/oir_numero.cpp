// For a person checking the voices: plays a spoken number on the default sound device and
// waits for it to end. Usage: oir_numero [name ...], e.g. oir_numero 57.WAV 57ingles.WAV
#include "puntal/lessons/sonido.h"
#include "puntal/platform/audio.h"

#include <SDL2/SDL.h>

#include <cstdio>

int main(int argc, char** argv) {
    int estado = 0;
    for (int i = 1; i < argc || i == 1; ++i) {
        const char* nombre = i < argc ? argv[i] : "57.WAV";
        lecciones::reproducirSonido(Texto(nombre));
        if (!audio::playing()) {
            std::fprintf(stderr, "%s: nothing to play (no sound device, or no such sound)\n", nombre);
            estado = 1;
            continue;
        }
        std::printf("%s\n", nombre);
        while (audio::playing()) SDL_Delay(10);
        SDL_Delay(200);  // what the device was last handed is still sounding
    }
    return estado;
}
