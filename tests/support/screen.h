#pragma once
// The virtual display as a person sees and uses it: screenshots, windows, keys.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // top row first, 3 bytes a pixel
    const uint8_t* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

// The whole screen of `display`; empty when it cannot be taken.
Image screenshot(const std::string& display);
bool savePng(const Image& image, const std::string& path);

// Runs xdotool with `args` on `display`: whether it succeeded, and what it printed.
struct XdotoolResult {
    bool ok = false;
    std::string out;
    std::string err;
};
XdotoolResult xdotool(const std::string& display, const std::vector<std::string>& args);

// The first window whose title is exactly `title`, waiting up to `timeout`; empty if none.
std::string findWindow(const std::string& display, const std::string& title,
                       std::chrono::milliseconds timeout = std::chrono::seconds(20));

// A real key press and release (through the X test extension) to the focused window.
bool pressKey(const std::string& display, const std::string& key);

// The window ids (decimal, as xdotool prints them) of the root window's property `property`, a
// window list such as _NET_ACTIVE_WINDOW or _NET_CLIENT_LIST_STACKING (bottom first), in its order.
std::vector<std::string> rootWindowList(const std::string& display, const std::string& property);

// Connected areas of pixels that `pick` accepts; each with its pixel count, centre and
// bounding box (inclusive).
struct Blob {
    int pixels = 0;
    double x = 0;
    double y = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};
std::vector<Blob> blobs(const Image& image, bool (*pick)(const uint8_t* rgb));

// The red of a card's balls (lit, so darker at the rim) and written numbers on white, as a
// screenshot shows it.
bool isBallRed(const uint8_t* rgb);

// The balls among them: the areas of at least half the largest one's pixels (a ball's rim,
// blended where a loaded machine drew the frame coarser and scaled it up, may leave a speck
// apart from it).
size_t countBalls(const Image& image, bool (*pick)(const uint8_t* rgb));

}  // namespace testsupport
