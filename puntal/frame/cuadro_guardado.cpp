/*
 * Keeps one drawn picture in a renderbuffer and copies it back while the drawing inputs stay the
 * same. guardar copies only when it gets the same signature twice running, and mostrar succeeds
 * only after such a copy: inputs A, A, A are drawn twice and shown from the copy the third time.
 */
#include "puntal/frame/cuadro_guardado.h"

#include <utility>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace {

struct Vista {
    GLint x, y, ancho, alto;
};

Vista vista() {
    GLint v[4];
    glGetIntegerv(GL_VIEWPORT, v);
    return {v[0], v[1], v[2], v[3]};
}

// The framebuffer being drawn: the window's, or the one a frame drawn at a lower resolution
// goes to before it is scaled to the window.
GLuint dibujado() {
    GLint marco = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &marco);
    return GLuint(marco);
}

}  // namespace

CuadroGuardado::~CuadroGuardado() {
    if (marco_) glDeleteFramebuffers(1, &marco_);
    if (color_) glDeleteRenderbuffers(1, &color_);
}

bool CuadroGuardado::mostrar(const Firma& firma) const {
    if (!guardado_ || firma != firma_) return false;
    const Vista v = vista();
    const GLuint destino = dibujado();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, marco_);
    // The copy uses the kept size, not the viewport's, so the signature has to include the
    // viewport's size.
    glBlitFramebuffer(0, 0, ancho_, alto_, v.x, v.y, v.x + ancho_, v.y + alto_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destino);
    return true;
}

void CuadroGuardado::guardar(Firma firma) {
    const Vista v = vista();
    const GLuint origen = dibujado();
    if (firma != firma_ || v.ancho <= 0 || v.alto <= 0) {
        guardado_ = false;
        firma_ = std::move(firma);
        return;
    }
    if (!marco_) {
        glGenFramebuffers(1, &marco_);
        glGenRenderbuffers(1, &color_);
    }
    // The kept size starts at 0 x 0, so the first copy always allocates storage and attaches it;
    // later ones do so only after a resize.
    if (v.ancho != ancho_ || v.alto != alto_) {
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, v.ancho, v.alto);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, marco_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        ancho_ = v.ancho;
        alto_ = v.alto;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, origen);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, marco_);
    const bool completo = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (completo)
        glBlitFramebuffer(v.x, v.y, v.x + ancho_, v.y + alto_, 0, 0, ancho_, alto_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    // Binding GL_FRAMEBUFFER resets both the read and the draw target, so later drawing goes where
    // it went before.
    glBindFramebuffer(GL_FRAMEBUFFER, origen);
    guardado_ = completo;
}

void CuadroGuardado::olvidar() {
    guardado_ = false;
    // With the signature gone too, a non-empty one must again come twice before a copy is made.
    firma_.clear();
}
