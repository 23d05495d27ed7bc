#pragma once

struct ImagenRGB;

// Reads the BMP file `nombre` (any depth, compressed or not, with or without its 14-byte file
// header; 12- and 40-byte bitmap headers) into a new picture owned by the caller. On failure
// it shows one of its messages, captioned "Error", and returns null.
ImagenRGB* cargarBMP(const char* nombre);
