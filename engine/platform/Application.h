// What the game implements so that a platform back end can start it and tell it when it goes to
// the background and comes back. The back end calls these on the main thread, between frames.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;
    // Before the frame is made: the application may ask for the GL surface it wants
    // (setGLContextAttrs, engine/platform/GLContextAttrs.h).
    virtual void initGLContextAttrs() {}
    // The frame exists and has its size; the application sets its design resolution and runs
    // its first scene. false ends the program before any frame runs.
    virtual bool applicationDidFinishLaunching() = 0;
    // The window was minimised (on a phone: another app came to the front).
    virtual void applicationDidEnterBackground() {}
    // The window is back after applicationDidEnterBackground.
    virtual void applicationWillEnterForeground() {}
};

}  // namespace engine
