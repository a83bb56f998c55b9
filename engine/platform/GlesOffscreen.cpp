// The OpenGL ES 2 frame on SDL's offscreen video driver.
#include "engine/platform/GlesOffscreen.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/platform/GLContextAttrs.h"
#include "engine/render/SoftwareTarget.h"

namespace engine::detail {
namespace {

// llvmpipe starts a thread a core by default; tests run many games side by side.
constexpr const char* kLlvmpipeThreads = "2";

// The video subsystem and EGL are started once and kept for the life of the process: once
// Mesa's libraries are unloaded, their small leaks show up in the sanitizer build as leaks of
// an unknown module (which no suppression can name), and starting again costs the loading.
bool startOffscreenVideo() {
    static const bool started = [] {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // SDL unloads EGL with the last GL window; one load of our own keeps it.
        ok = ok && SDL_GL_LoadLibrary(nullptr) == 0;
        return ok;
    }();
    return started;
}

}  // namespace

// What Mesa's EGL and llvmpipe leave allocated at exit, for the sanitizer build.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa.so\nleak:swrast_dri.so\nleak:libgallium\nleak:libGLX_mesa.so\n"
           "leak:libglapi.so\nleak:libLLVM\n";
}

int renderDriverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

GlesOffscreen::~GlesOffscreen() {
    close();
}

bool GlesOffscreen::fail(const std::string& what) {
    why_ = what + ": " + SDL_GetError();
    close();
    return false;
}

bool GlesOffscreen::open(Size pixels) {
    setenv("LP_NUM_THREADS", kLlvmpipeThreads, 0);  // a value already set wins
    // The offscreen driver whatever SDL_VIDEODRIVER says (tests set "dummy", which has no GL).
    if (!startOffscreenVideo()) return fail("no offscreen video driver");
    const int driver = renderDriverIndex("opengles2");
    if (driver < 0) return fail("SDL has no opengles2 renderer");
    requestGLContextAttrs();
    window_ =
        SDL_CreateWindow("", 0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) return fail("no EGL window");
    enableRenderBatching();
    renderer_ =
        SDL_CreateRenderer(window_, driver, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) return fail("no OpenGL ES 2 context");
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != static_cast<int>(pixels.width) || h != static_cast<int>(pixels.height)) {
        SDL_SetError("the surface is %dx%d", w, h);
        return fail("the frame has the wrong size");
    }
    return true;
}

void GlesOffscreen::close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
}

}  // namespace engine::detail
