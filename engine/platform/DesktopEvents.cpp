// The desktop's event translation.
#include "engine/platform/DesktopEvents.h"

#include <SDL.h>

#include "engine/core/Director.h"

namespace engine::detail {
namespace {

// Press, move, release and cancel share this id, so the receiver sees them as one touch.
constexpr int kMouseFinger = 0;

}  // namespace

void DesktopEvents::pollAll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

void DesktopEvents::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // Only sets a flag: events still waiting in the queue are handled before the loop
            // looks at it.
            session_.requestStop();
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            handleMouse(event);
            break;
        default:
            break;
    }
}

void DesktopEvents::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            frameResized();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag pairs the two calls: a second minimise event in a row does not tell the
            // application again.
            if (!inBackground_) app_.applicationDidEnterBackground();
            inBackground_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            // SDL also reports a window as shown when it first appears; inBackground_ is still
            // false then, so the application hears nothing.
            if (inBackground_) app_.applicationWillEnterForeground();
            inBackground_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A finger cannot stay on a window the player has left.
            if (fingerDown_) session_.input().touchCancelled(kMouseFinger, fingerAt_);
            // With the finger already lifted, the button's later release is ignored, and the touch
            // that was cancelled is not ended as well.
            fingerDown_ = false;
            break;
        default:
            break;
    }
}

void DesktopEvents::handleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    const bool pressed = event.type == SDL_KEYDOWN;
    if (key == SDLK_F11) {
        // Key repeats are skipped, or holding F11 would flip the window back and forth. Its
        // release is swallowed too.
        if (pressed && !event.key.repeat) window_.toggleFullScreen();
        return;
    }
    if (key != SDLK_ESCAPE && key != SDLK_AC_BACK) return;
    // Holding the key repeats presses, which a phone's back key never does.
    if (pressed && event.key.repeat) return;
    session_.input().backKey(pressed);
}

void DesktopEvents::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // A mouse moving with no button held has no counterpart in touch, so hovering is dropped.
        if (!fingerDown_) return;
        fingerAt_ = window_.toPixels(event.motion.x, event.motion.y);
        session_.input().touchMoved(kMouseFinger, fingerAt_);
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    fingerAt_ = window_.toPixels(event.button.x, event.button.y);
    // Both branches check fingerDown_, so a touch begins once and then gets a single end or
    // cancel. A release with no touch under way, such as one after the focus was lost, sends
    // nothing.
    if (event.type == SDL_MOUSEBUTTONDOWN && !fingerDown_) {
        fingerDown_ = true;
        session_.input().touchBegan(kMouseFinger, fingerAt_);
    } else if (event.type == SDL_MOUSEBUTTONUP && fingerDown_) {
        fingerDown_ = false;
        session_.input().touchEnded(kMouseFinger, fingerAt_);
    }
}

void DesktopEvents::frameResized() {
    // Measured afresh because the event carries its size in window points, while the frame is in
    // pixels.
    const Size pixels = window_.pixelSize();
    Director::instance().setFrameSize(pixels);
    session_.renderer().targetResized(pixels);
}

}  // namespace engine::detail
