/*
 * Pairs a colour texture with a stencil buffer of the same size in one framebuffer. Binding also
 * sets the viewport to the canvas's size, wherever its pixels lie in the window.
 */
#include "engine/draw/Canvas.h"

#include <GLES3/gl3.h>

Canvas::Canvas(const PixelRect& pixels)
    : pixels_(pixels), texture_({.width = pixels.width(), .height = pixels.height()}) {
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, pixels.width(), pixels.height());

    glGenFramebuffers(1, &framebuffer_);
    bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    // New storage has undefined contents, so both buffers are cleared before their first use.
    clear();
}

Canvas::~Canvas() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
}

void Canvas::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, pixels_.width(), pixels_.height());
}

// Leaves the canvas bound afterwards.
void Canvas::clear() const {
    bind();
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}
