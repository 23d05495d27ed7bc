// Interposed (LD_PRELOAD) on the display program by a test: SDL's sound device opens
// ABRIR_LENTO_MS milliseconds later than asked, as a real device can (a suspended output waking
// up, a wireless headset), and the moments the device opened, the program first handed it a
// sound that is not silence, and the first frame was presented are appended to ABRIR_LENTO_LOG
// as "abierto <ns>", "suena <ns>" and "cuadro <ns>" (steady clock); before the last, "listo <ns>":
// when that frame's drawing was last flushed, i.e. it was ready to present.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <thread>

namespace {

long long ahora() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void anotar(const char* que, long long cuando = ahora()) {
    const char* ruta = std::getenv("ABRIR_LENTO_LOG");
    if (!ruta) return;
    if (std::FILE* f = std::fopen(ruta, "a")) {
        std::fprintf(f, "%s %lld\n", que, cuando);
        std::fclose(f);
    }
}

template <typename F>
F original(const char* nombre) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nombre));
}

SDL_AudioCallback llamadaDelPrograma = nullptr;

// The program's own callback, watched: the first buffer that is not all silence is logged.
void llamada(void* datos, Uint8* flujo, int largo) {
    llamadaDelPrograma(datos, flujo, largo);
    static bool oido = false;
    for (int i = 0; i < largo && !oido; ++i) {
        if (flujo[i] != 0) {
            oido = true;
            anotar("suena");
        }
    }
}

}  // namespace

extern "C" SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int iscapture,
                                                 const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
                                                 int allowed_changes) {
    if (const char* ms = std::getenv("ABRIR_LENTO_MS"))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(ms)));
    SDL_AudioSpec pedido = *desired;
    llamadaDelPrograma = pedido.callback;
    if (pedido.callback) pedido.callback = llamada;
    using Abrir = SDL_AudioDeviceID (*)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int);
    SDL_AudioDeviceID id = original<Abrir>("SDL_OpenAudioDevice")(device, iscapture, &pedido, obtained,
                                                                  allowed_changes);
    anotar("abierto");
    return id;
}

long long ultimaDescarga = 0;

extern "C" void glFlush() {
    original<void (*)()>("glFlush")();
    ultimaDescarga = ahora();
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    original<void (*)(SDL_Window*)>("SDL_GL_SwapWindow")(window);
    static bool primero = true;
    if (primero) {
        anotar("listo", ultimaDescarga);
        anotar("cuadro");
    }
    primero = false;
}
