// The GL surface's attributes, kept for the platform to ask SDL for.
#include "engine/platform/GLContextAttrs.h"

#include <SDL.h>

namespace engine {

namespace {
GLContextAttrs& current() {
    static GLContextAttrs attrs;
    return attrs;
}
}  // namespace

void setGLContextAttrs(const GLContextAttrs& attrs) {
    current() = attrs;
}

GLContextAttrs getGLContextAttrs() {
    return current();
}

void detail::requestGLContextAttrs() {
    const GLContextAttrs& a = current();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.multisamplingCount > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.multisamplingCount);
}

}  // namespace engine
