/*
 * Drives and inspects an X display from the tests by running command-line tools (import, convert,
 * xdotool, xprop) through runProcess and parsing what they print. Screen contents arrive as a
 * binary PPM held in an Image, which can be written out as a picture or split into connected areas
 * of accepted pixels, from which balls are counted. Window lookups yield ids as decimal strings,
 * so results from the title search and from root window properties can be compared directly. No
 * state is kept between calls: each names its display or image anew.
 */
#include "tests/support/screen.h"

#include <algorithm>

#include "tests/support/process.h"

#include <sstream>
#include <thread>

namespace testsupport {

namespace {

ProcessOptions onDisplay(const std::string& display) {
    ProcessOptions options;
    options.env["DISPLAY"] = display;
    return options;
}

}  // namespace

Image screenshot(const std::string& display) {
    ProcessResult r = runProcess(
        {"/usr/bin/import", "-display", display, "-window", "root", "-depth", "8", "ppm:-"},
        onDisplay(display));
    Image image;
    std::istringstream in(r.out);
    std::string magic;
    int maxValue = 0;
    in >> magic >> image.width >> image.height >> maxValue;
    // A failed capture leaves no header to parse, so it ends here as an empty image. A maximum of
    // 255 means one byte per channel, which the read below relies on.
    if (magic != "P6" || maxValue != 255 || image.width <= 0 || image.height <= 0) return {};
    // Exactly one whitespace byte separates the header from the pixels; left unread, it would
    // shift every channel by one.
    in.get();
    image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
    in.read(reinterpret_cast<char*>(image.rgb.data()), static_cast<std::streamsize>(image.rgb.size()));
    if (!in) return {};
    return image;
}

bool savePng(const Image& image, const std::string& path) {
    std::string ppm = "P6\n" + std::to_string(image.width) + " " + std::to_string(image.height) + "\n255\n";
    ppm.append(reinterpret_cast<const char*>(image.rgb.data()), image.rgb.size());
    std::string tmp = path + ".ppm";
    {
        FILE* f = std::fopen(tmp.c_str(), "wb");
        if (!f) return false;
        std::fwrite(ppm.data(), 1, ppm.size(), f);
        // Closing flushes the buffered bytes, so convert sees the whole file.
        std::fclose(f);
    }
    ProcessResult r = runProcess({"/usr/bin/convert", tmp, path});
    std::remove(tmp.c_str());
    return r.exited && r.status == 0;
}

XdotoolResult xdotool(const std::string& display, const std::vector<std::string>& args) {
    std::vector<std::string> argv{"/usr/bin/xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    ProcessOptions options = onDisplay(display);
    options.timeout = std::chrono::seconds(20);
    ProcessResult r = runProcess(argv, options);
    return {r.exited && r.status == 0, r.out, r.err};
}

std::string findWindow(const std::string& display, const std::string& title,
                       std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The name is matched as a regular expression; the anchors keep "Card" from matching "Card
        // 2".
        std::istringstream ids(xdotool(display, {"search", "--name", "^" + title + "$"}).out);
        std::string id;
        if (ids >> id) return id;
        // Checked after a search, so even a zero timeout looks once.
        if (std::chrono::steady_clock::now() > deadline) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

bool pressKey(const std::string& display, const std::string& key) {
    return xdotool(display, {"key", key}).ok;
}

std::vector<std::string> rootWindowList(const std::string& display, const std::string& property) {
    ProcessResult r = runProcess({"/usr/bin/xprop", "-display", display, "-root", property});
    std::vector<std::string> ids;
    // Base 16 parsing accepts the 0x prefix and stops at the comma after an id: "0x1400003, 0x2"
    // gives "20971523" and "2".
    for (size_t at = r.out.find("0x"); at != std::string::npos; at = r.out.find("0x", at + 1))
        ids.push_back(std::to_string(std::stoul(r.out.substr(at), nullptr, 16)));
    return ids;
}

std::vector<Blob> blobs(const Image& image, bool (*pick)(const uint8_t* rgb)) {
    std::vector<Blob> out;
    std::vector<char> seen(static_cast<size_t>(image.width) * image.height, 0);
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            size_t i = static_cast<size_t>(y) * image.width + x;
            if (seen[i] || !pick(image.at(x, y))) continue;
            Blob b{0, 0, 0, x, y, x, y};
            double sx = 0, sy = 0;
            stack.push_back({x, y});
            // Marked when pushed, not when popped, so a pixel reached from two neighbours is
            // counted once.
            seen[i] = 1;
            while (!stack.empty()) {
                auto [px, py] = stack.back();
                stack.pop_back();
                ++b.pixels;
                b.left = std::min(b.left, px);
                b.right = std::max(b.right, px);
                b.top = std::min(b.top, py);
                b.bottom = std::max(b.bottom, py);
                sx += px;
                sy += py;
                // Only side neighbours join; pixels touching at a corner alone form separate
                // areas.
                const int nx[4] = {px + 1, px - 1, px, px}, ny[4] = {py, py, py + 1, py - 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= image.width || ny[k] >= image.height) continue;
                    size_t j = static_cast<size_t>(ny[k]) * image.width + nx[k];
                    if (seen[j] || !pick(image.at(nx[k], ny[k]))) continue;
                    seen[j] = 1;
                    stack.push_back({nx[k], ny[k]});
                }
            }
            b.x = sx / b.pixels;
            b.y = sy / b.pixels;
            out.push_back(b);
        }
    }
    return out;
}

bool isBallRed(const uint8_t* c) { return c[0] > 120 && c[1] < 70 && c[2] < 70; }

size_t countBalls(const Image& image, bool (*pick)(const uint8_t* rgb)) {
    const std::vector<Blob> areas = blobs(image, pick);
    int largest = 0;
    for (const Blob& b : areas) largest = std::max(largest, b.pixels);
    // With areas of 400, 380 and 12 pixels, 800 and 760 reach 400 but 24 does not, giving 2. No
    // areas give 0.
    return static_cast<size_t>(
        std::count_if(areas.begin(), areas.end(), [&](const Blob& b) { return 2 * b.pixels >= largest; }));
}

}  // namespace testsupport
