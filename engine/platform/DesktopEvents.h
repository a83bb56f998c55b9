// SDL events of the desktop window, turned into what the game knows: the mouse is finger 0,
// Escape (and a keyboard's back key) is the back key, F11 toggles full screen, a resize
// changes the frame size, minimising sends the application to the background.
#pragma once

#include "engine/platform/Application.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/FrameSession.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace engine::detail {

class DesktopEvents {
public:
    DesktopEvents(DesktopWindow& window, FrameSession& session, Application& app)
        : window_(window), session_(session), app_(app) {}
    // Handles everything that is waiting, without blocking.
    void pollAll();
    void handle(const SDL_Event& event);

private:
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void frameResized();

    DesktopWindow& window_;
    FrameSession& session_;
    Application& app_;
    bool fingerDown_ = false;
    Vec2 fingerAt_;
    bool inBackground_ = false;
};

}  // namespace engine::detail
