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

}  // namespace

CuadroGuardado::~CuadroGuardado() {
    if (marco_) glDeleteFramebuffers(1, &marco_);
    if (color_) glDeleteRenderbuffers(1, &color_);
}

bool CuadroGuardado::mostrar(const Firma& firma) const {
    if (!guardado_ || firma != firma_) return false;
    const Vista v = vista();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, marco_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, ancho_, alto_, v.x, v.y, v.x + ancho_, v.y + alto_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void CuadroGuardado::guardar(Firma firma) {
    const Vista v = vista();
    if (firma != firma_ || v.ancho <= 0 || v.alto <= 0) {
        guardado_ = false;
        firma_ = std::move(firma);
        return;
    }
    if (!marco_) {
        glGenFramebuffers(1, &marco_);
        glGenRenderbuffers(1, &color_);
    }
    if (v.ancho != ancho_ || v.alto != alto_) {
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, v.ancho, v.alto);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, marco_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        ancho_ = v.ancho;
        alto_ = v.alto;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, marco_);
    const bool completo = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (completo)
        glBlitFramebuffer(v.x, v.y, v.x + ancho_, v.y + alto_, 0, 0, ancho_, alto_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    guardado_ = completo;
}

void CuadroGuardado::olvidar() {
    guardado_ = false;
    firma_.clear();
}
