#pragma once
// Real GL in the test process: one 1024 × 768 window on SDL's offscreen video driver (Mesa,
// no X server), and a fresh GL context for every test, so each test starts from GL's default
// state. Pixels and state are read back from the buffer being drawn (the back buffer), before
// any swap.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct SDL_Window;

namespace testsupport {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& color);

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

class GlTest : public ::testing::Test {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    // The shared window (made on first use).
    static SDL_Window* window();

protected:
    void SetUp() override;     // a fresh context, current, viewport the whole window
    void TearDown() override;  // the context goes

private:
    void* context_ = nullptr;
};

// The pixel at window coordinates (x, y); (0, 0) is the lower-left corner.
Rgb pixel(int x, int y);
// The whole window: RGB, rows packed, bottom row first.
std::vector<uint8_t> pixels();
// Writes the whole window as a 24-bit BMP file; false when it cannot.
bool saveBmp(const std::string& path);

// GL state read back.
GLint glInteger(GLenum name);
std::vector<GLfloat> glFloats(GLenum name, int count);

}  // namespace testsupport
