#pragma once
// The pixel format is a property of the window on SDL: it is set before the window is made.
namespace window {

// Asks for double-buffered RGBA with 24 colour bits, `depthBits` of depth, no alpha, stencil
// or accumulation, in a compatibility profile (OpenGL 1.1 calls work).
void setPixelFormat(int depthBits);

}  // namespace window
