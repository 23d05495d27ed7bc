#pragma once

#include <cstdint>

// An owned, zero-terminated string sized exactly to its text.
// longitud: buffer size in bytes, terminator included (0 when there is no buffer).
// cadena:   the buffer, on the plain heap (realloc/free); null exactly when longitud is 0.
// Readers use cadena directly; a null cadena reads as the empty text.
// A failed allocation throws std::bad_alloc and leaves the Texto as it was.
class Texto {
public:
    int32_t longitud;
    char* cadena;

    Texto();                   // the empty text, with a one-byte buffer
    Texto(const char* texto);  // a null pointer gives no buffer
    Texto(const Texto& otro);
    virtual ~Texto();

    Texto& operator=(const Texto& otro);
    Texto& operator=(const char* texto);

private:
    void ajustar(int32_t bytes);  // realloc the buffer to exactly `bytes` (frees at 0)
};
