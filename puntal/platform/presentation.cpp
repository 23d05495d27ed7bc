// The presentation of the window's frames: the letterbox, the picture drawn at a lower
// resolution where frames are slow, the present on the steps' schedule, the frame log.
#include "puntal/platform/presentation.h"

#include "puntal/platform/audio.h"
#include "puntal/platform/draw_scale.h"
#include "puntal/platform/frame_pacing.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace window {

namespace {

// What the presentation remembers between frames: there is one window per process.
struct Presentation {
    bool letterbox = false;                       // full screen: the picture is scaled into the display
    int32_t pictureWidth = 0, pictureHeight = 0;  // its size
    Rect shared{};           // the part of the screen a mirror shows too (window pixels; 0 wide: all)
    bool swapWaits = false;  // the buffer swap waits for the display: it paces the frames
    // The screen may not hold the last picture shown (a first frame, an exposed or resized window).
    bool mustShow = true;
    bool mayKeep = false;  // this frame may leave an unchanged picture on the screen
    FramePacer pacer;
    // Full screen, where GL has framebuffer objects: the picture drawn at a lower resolution when
    // frames are slow (draw_scale.h), into `lowRes`, then scaled to the letterbox `picture`.
    bool canScale = false;
    DrawScale scale;
    struct LowRes {
        GLuint frame = 0, colour = 0, depth = 0;
        int32_t width = 0, height = 0;
        bool bound = false;  // this frame draws into it
    } lowRes;
    Rect picture{};
    FramePacer::Clock::time_point paintBegan;
};

Presentation& presentation() {
    static Presentation p;
    return p;
}

}  // namespace

void presentWith(bool swapWaits, bool canScale) {
    presentation().swapWaits = swapWaits;
    presentation().canScale = canScale;
}

void letterboxPicture(int32_t width, int32_t height) {
    Presentation& p = presentation();
    p.letterbox = true;
    p.pictureWidth = width;
    p.pictureHeight = height;
}

void keepToShared(const Rect& shared) { presentation().shared = shared; }

void pictureLost() { presentation().mustShow = true; }

namespace {

// The picture at the largest size of its aspect that fits the drawable, centred. The margins
// take the frame's own clear, i.e. the background colour: only drawing keeps to the viewport.
void prepareLetterbox(Handle window, Presentation& s) {
    int width = 0, height = 0, windowWidth = 0, windowHeight = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // The part a mirror shows too, in drawable pixels from the lower left, within the drawable.
    const Rect area = sharedInDrawable(s.shared, windowWidth, windowHeight, width, height);
    s.picture = fitPicture(area.width, area.height, s.pictureWidth, s.pictureHeight);
    s.picture.x += area.x;
    s.picture.y += area.y;
    glViewport(s.picture.x, s.picture.y, s.picture.width, s.picture.height);
    s.scale.fit(s.pictureHeight, s.picture.height);
}

// A slow frame's picture goes to a framebuffer of the letterbox's shape at the scale's factor,
// both sides alike (rounded to whole pixels); false where none can be had (drawn as it is).
bool bindLowRes(Presentation& s) {
    Presentation::LowRes& l = s.lowRes;
    const double f = s.scale.factor();
    const auto width = std::max<int32_t>(1, int32_t(std::lround(s.picture.width * f)));
    const auto height = std::max<int32_t>(1, int32_t(std::lround(s.picture.height * f)));
    if (!l.frame) {
        glGenFramebuffers(1, &l.frame);
        glGenRenderbuffers(1, &l.colour);
        glGenRenderbuffers(1, &l.depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, l.frame);
    if (width != l.width || height != l.height) {
        glBindRenderbuffer(GL_RENDERBUFFER, l.colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, l.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, l.colour);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, l.depth);
        l.width = width;
        l.height = height;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        s.canScale = false;
        return false;
    }
    glViewport(0, 0, width, height);
    return true;
}

// The low-resolution picture to the window's letterbox, with linear filtering; the margins in
// the frame's own clear colour.
void showLowRes(const Presentation& s) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.lowRes.frame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    const Rect& r = s.picture;
    glBlitFramebuffer(0, 0, s.lowRes.width, s.lowRes.height, r.x, r.y, r.x + r.width, r.y + r.height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(r.x, r.y, r.width, r.height);
}

// With PUNTAL_FRAME_LOG=path each present is logged as "<frame> <seconds since the first
// present> <the step it shows, from 0>".
class FrameLog {
public:
    FrameLog() {
        const char* path = std::getenv("PUNTAL_FRAME_LOG");
        if (path && *path) file_ = std::fopen(path, "w");
        // Line by line, so the log is whole whenever and however the program ends.
        if (file_) std::setvbuf(file_, nullptr, _IOLBF, 0);
    }
    void presented(FramePacer::Clock::time_point at, int64_t steps) {
        if (!file_) return;
        if (frames_ == 0) first_ = at;
        std::chrono::duration<double> since = at - first_;
        std::fprintf(file_, "%lld %.6f %lld\n", static_cast<long long>(frames_++), since.count(),
                     static_cast<long long>(steps - 1));
    }

private:
    std::FILE* file_ = nullptr;
    long long frames_ = 0;
    FramePacer::Clock::time_point first_;
};

}  // namespace

int32_t beginPaint(Handle window, GLContext context) {
    Presentation& s = presentation();
    SDL_GL_MakeCurrent(window, context);
    s.paintBegan = FramePacer::Clock::now();
    if (s.letterbox) prepareLetterbox(window, s);
    s.lowRes.bound = s.letterbox && s.canScale && s.scale.level() > 0 && bindLowRes(s);
    s.mayKeep = !s.mustShow;
    return s.pacer.steps(s.paintBegan, s.swapWaits);
}

bool keepsUnchangedPicture() { return presentation().mayKeep; }

void endPaint(Handle window, int32_t stepsRun, bool unchanged) {
    static FrameLog log;
    static FramePacer::Clock::time_point last;
    Presentation& s = presentation();
    if (unchanged && s.mayKeep) {
        if (s.lowRes.bound) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(s.picture.x, s.picture.y, s.picture.width, s.picture.height);
        }
        // Nothing drawn, nothing presented: the program sleeps until a step is due again.
        std::this_thread::sleep_until(s.pacer.rest(stepsRun));
        // A sound asked for with this frame (none is, with an unchanged picture) is not kept waiting.
        audio::frameShown();
        return;
    }
    if (s.letterbox && s.canScale && s.scale.scalable()) {
        // The frame's drawing time, what the scale is chosen from: until GL has finished it.
        glFinish();
        s.scale.drawn(FramePacer::Clock::now() - s.paintBegan);
    }
    if (s.lowRes.bound) showLowRes(s);
    glFlush();
    const FramePacer::Clock::time_point drawn = FramePacer::Clock::now();
    const FramePacer::Clock::time_point deadline = s.pacer.deadline(stepsRun);
    // Where the swap waits, no deadline of our own; only a swap that returned at once (a
    // display that shows nothing, such as a hidden window) is kept to 120 frames a second.
    std::this_thread::sleep_until(s.swapWaits ? last + std::chrono::microseconds(8333) : deadline);
    audio::frameReady();
    const FramePacer::Clock::time_point swap = FramePacer::Clock::now();
    SDL_GL_SwapWindow(window);
    audio::frameShown();
    last = FramePacer::Clock::now();
    s.mustShow = false;
    if (!s.swapWaits) s.pacer.cost(drawn - s.paintBegan, last - swap);
    s.pacer.presented(last);
    log.presented(last, s.pacer.stepsRun());
}

}  // namespace window
