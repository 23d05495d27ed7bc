/*
 * Gives each GL test its own context on one shared offscreen SDL window, and reads pixels and GL
 * state back as plain values. SetUp creates the context and makes it current; TearDown checks for
 * a GL error, then releases and deletes it. The read-back functions act on whatever context is
 * current, so they belong between those two calls.
 */
#include "tests/support/gl_fixture.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

namespace testsupport {

std::ostream& operator<<(std::ostream& out, const Rgb& color) {
    return out << "(" << color.r << ", " << color.g << ", " << color.b << ")";
}

SDL_Window* GlTest::window() {
    // The lambda runs once, on the first call, so a failure is kept too: later calls return the
    // same null, and SetUp fails on it.
    static SDL_Window* shared = [] {
        // In-process tests never reach a real screen.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return static_cast<SDL_Window*>(nullptr);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        return SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    }();
    return shared;
}

void GlTest::SetUp() {
    SDL_Window* shared = window();
    ASSERT_NE(shared, nullptr) << SDL_GetError();
    context_ = SDL_GL_CreateContext(shared);
    ASSERT_NE(context_, nullptr) << SDL_GetError();
    ASSERT_EQ(SDL_GL_MakeCurrent(shared, context_), 0) << SDL_GetError();
    glViewport(0, 0, kWidth, kHeight);
}

void GlTest::TearDown() {
    // gtest runs TearDown even when an assertion stopped SetUp, so there may be no context yet.
    if (!context_) return;
    // Asked while the context is still current, as the error flag belongs to it.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    SDL_GL_MakeCurrent(window(), nullptr);
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
}

Rgb pixel(int x, int y) {
    uint8_t rgb[3] = {};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return {rgb[0], rgb[1], rgb[2]};
}

std::vector<uint8_t> pixels() {
    std::vector<uint8_t> all(size_t(GlTest::kWidth) * GlTest::kHeight * 3);
    glReadBuffer(GL_BACK);
    // Alignment 1 packs rows without padding, which the size of `all` and saveBmp's row offsets
    // count on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, GlTest::kWidth, GlTest::kHeight, GL_RGB, GL_UNSIGNED_BYTE, all.data());
    return all;
}

bool saveBmp(const std::string& path) {
    std::vector<uint8_t> all = pixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, GlTest::kWidth, GlTest::kHeight, 24,
                                                          SDL_PIXELFORMAT_RGB24);
    if (!surface) return false;
    // The surface's pitch may exceed these 1024 × 3 = 3072 bytes, so source and target step
    // separately. Surface row 0 takes GL row 767.
    const size_t row = size_t(GlTest::kWidth) * 3;
    for (int y = 0; y < GlTest::kHeight; ++y)  // surfaces hold the top row first
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + size_t(y) * surface->pitch,
                    all.data() + size_t(GlTest::kHeight - 1 - y) * row, row);
    bool saved = SDL_SaveBMP(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

GLint glInteger(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

std::vector<GLfloat> glFloats(GLenum name, int count) {
    // GL writes as many values as `name` has, whatever `count` says. The 16 spare floats leave
    // room for a whole matrix: a count of 4 allocates 20 and is trimmed to 4.
    std::vector<GLfloat> values(size_t(count) + 16, 0.0f);
    glGetFloatv(name, values.data());
    values.resize(size_t(count));
    return values;
}

}  // namespace testsupport
