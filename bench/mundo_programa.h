#pragma once
// The display program's world in the benchmark process: a 1024 x 768 window on SDL's
// offscreen video driver (Mesa's software GL, no X server), the program's own application
// class building its world from a settings file in a directory of its own.
#include "tests/support/temp_dir.h"

#include <memory>
#include <string>

class Guion;
class Universo;

class MundoPrograma {
public:
    // `ajustes` is the text of the Tablero.ini the world is built from.
    explicit MundoPrograma(const std::string& ajustes);
    ~MundoPrograma();
    MundoPrograma(const MundoPrograma&) = delete;
    MundoPrograma& operator=(const MundoPrograma&) = delete;

    // Empty when the world was built; else why not.
    const std::string& error() const { return error_; }
    Universo* universo() const;
    Guion* guion() const;          // the lesson script the program made
    std::string renderer() const;  // GL_RENDERER

private:
    testsupport::TempDir dir_;
    std::unique_ptr<testsupport::ScopedCwd> cwd_;
    void* context_ = nullptr;
    std::string error_;
};
