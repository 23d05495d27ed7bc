// One frame's painting: the context made current, the letterbox (if any) prepared, and after
// the frame the flush and the present on the pacing schedule. With PUNTAL_FRAME_LOG=path each
// present is logged as "<frame> <seconds since the first present>".
#include "puntal/platform/frame_pacing.h"
#include "puntal/platform/letterbox.h"
#include "puntal/platform/window.h"
#include "puntal/platform/window_state.h"

#include <GL/gl.h>
#include <SDL2/SDL.h>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace window {

namespace {

// The picture at the largest size of its aspect that fits the drawable, centred. The margins
// take the frame's own clear, i.e. the background colour: only drawing keeps to the viewport.
void prepareLetterbox(Handle window, const WindowState& s) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Rect r = fitPicture(width, height, s.pictureWidth, s.pictureHeight);
    glViewport(r.x, r.y, r.width, r.height);
}

class FrameLog {
public:
    FrameLog() {
        const char* path = std::getenv("PUNTAL_FRAME_LOG");
        if (path && *path) file_ = std::fopen(path, "w");
        // Line by line, so the log is whole whenever and however the program ends.
        if (file_) std::setvbuf(file_, nullptr, _IOLBF, 0);
    }
    void presented(FramePacer::Clock::time_point at) {
        if (!file_) return;
        if (frames_ == 0) first_ = at;
        std::chrono::duration<double> since = at - first_;
        std::fprintf(file_, "%lld %.6f\n", static_cast<long long>(frames_++), since.count());
    }

private:
    std::FILE* file_ = nullptr;
    long long frames_ = 0;
    FramePacer::Clock::time_point first_;
};

}  // namespace

void beginPaint(Handle window, GLContext context) {
    WindowState& s = state();
    s.repaintPending = false;
    SDL_GL_MakeCurrent(window, context);
    if (s.letterbox) prepareLetterbox(window, s);
}

void endPaint(Handle window) {
    static FramePacer pacer;
    static FrameLog log;
    glFlush();
    std::this_thread::sleep_until(pacer.deadline(FramePacer::Clock::now()));
    SDL_GL_SwapWindow(window);
    auto presented = FramePacer::Clock::now();
    pacer.presented(presented);
    log.presented(presented);
}

void setViewport(int32_t x, int32_t y, int32_t width, int32_t height) {
    glViewport(x, y, width, height);
}

}  // namespace window
