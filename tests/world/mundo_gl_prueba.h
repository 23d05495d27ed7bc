#pragma once
// Drawing the world in the GL tests: the camera's view (40 × 30 world units centred on the
// origin, z from 0 down to -1000) on a white window, and where world points land.
#include <GL/gl.h>

#include <string>
#include <vector>

#include "puntal/platform/message_box.h"
#include "tests/support/gl_fixture.h"
#include "tests/world/universo_prueba.h"

inline void vistaDeMundo() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-20.0, 20.0, -15.0, 15.0, 0.0, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(1.0f, 1.0f, 1.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The pixel under the world point (x, y): 25.6 pixels a unit.
inline testsupport::Rgb pixelDelMundo(double x, double y) {
    return testsupport::pixel(int((x + 20.0) * 25.6), int((y + 15.0) * 25.6));
}

// A GL test with a world to draw in, the camera's view set, and every message captured.
class MundoGlTest : public testsupport::GlTest {
protected:
    Universo universo;
    std::vector<std::string> mensajes;

    void SetUp() override {
        GlTest::SetUp();
        vistaDeMundo();
        messagebox::setMessageCapture([this](const char* titulo, const char* texto) {
            mensajes.push_back(std::string(titulo) + "|" + texto);
        });
    }
    void TearDown() override {
        messagebox::setMessageCapture({});
        GlTest::TearDown();
    }
};
