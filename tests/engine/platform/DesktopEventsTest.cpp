// [platform][DesktopEvents] SDL events of the window (on SDL's dummy video driver) become
// touches of finger 0, the back key, frame sizes and the application's background hooks.
#include "engine/platform/DesktopEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Director.h"

namespace {

using engine::InputEvent;
using Type = engine::InputEvent::Type;

// Draining the input needs a sink, but the tests look at the queued events themselves, so this one
// ignores them.
struct NullSink : engine::InputSink {
    void touchBegan(int, engine::Vec2) override {}
    void touchMoved(int, engine::Vec2) override {}
    void touchEnded(int, engine::Vec2) override {}
    void touchCancelled(int, engine::Vec2) override {}
    void backKey(bool) override {}
};

struct CountingApp : engine::Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++background; }
    void applicationWillEnterForeground() override { ++foreground; }
    int background = 0, foreground = 0;
};

struct SdlDummyVideo {
    SdlDummyVideo() {
        // The last argument 0 keeps a driver that the environment already names; the dummy is used
        // only when none is set.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        // The result is kept in a member because a constructor cannot use ASSERT_; SetUp() checks
        // it before it opens the window.
        ok = SDL_Init(SDL_INIT_VIDEO) == 0;
    }
    ~SdlDummyVideo() { SDL_Quit(); }
    bool ok = false;
};

class DesktopEvents : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(video.ok) << SDL_GetError();
        ASSERT_TRUE(window.open("test", {960, 640})) << window.error();
        engine::Director::instance().setFrameSize(window.pixelSize());
    }
    // SDL_Event is a union, so the position has to go into the member that belongs to the type:
    // motion for moves, button for presses and releases. A move ignores the button argument.
    SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
        }
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    // Only the kind of window event is filled in. Its data fields stay zero, so a handler cannot
    // learn a new size from them.
    static SDL_Event windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    // The events are copied before feed() passes them to the sink, so the caller can still inspect
    // them afterwards.
    std::vector<InputEvent> takeInput() {
        std::vector<InputEvent> input = session.input().events();
        session.input().feed(sink);
        return input;
    }

    // The order of the members matters. They are built from top to bottom, as session uses
    // options, sink and window, and events uses window, session and app. They are destroyed in
    // reverse, so SDL_Quit() runs after the window is gone.
    SdlDummyVideo video;
    engine::detail::DesktopWindow window;
    engine::PlatformOptions options;
    NullSink sink;
    engine::FrameSession session{options, sink, engine::makePlatformRenderer(window.target())};
    CountingApp app;
    engine::detail::DesktopEvents events{window, session, app};
};

// Six events go in and three come out. The move before the press, the right button and the move
// after the release leave nothing in the queue, so a move counts only while the left button is
// down.
TEST_F(DesktopEvents, TheLeftButtonIsFingerZero) {
    events.handle(mouse(SDL_MOUSEMOTION, 5, 5));  // hovering is no touch
    events.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    events.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT));
    events.handle(mouse(SDL_MOUSEMOTION, 30, 40));
    events.handle(mouse(SDL_MOUSEBUTTONUP, 31, 41));
    events.handle(mouse(SDL_MOUSEMOTION, 50, 50));
    const auto input = takeInput();
    ASSERT_EQ(input.size(), 3u);
    EXPECT_EQ(input[0].type, Type::TouchBegan);
    EXPECT_EQ(input[0].framePixel, (engine::Vec2{10, 20}));
    EXPECT_EQ(input[1].type, Type::TouchMoved);
    EXPECT_EQ(input[1].framePixel, (engine::Vec2{30, 40}));
    EXPECT_EQ(input[2].type, Type::TouchEnded);
    EXPECT_EQ(input[2].touchId, 0);
}

// Of the four events only the first press and the release arrive. The automatic repeat of a held
// key and the letter key are dropped.
TEST_F(DesktopEvents, EscapeIsTheBackKeyWithoutRepeats) {
    events.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    events.handle(key(SDL_KEYDOWN, SDLK_ESCAPE, true));
    events.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    events.handle(key(SDL_KEYDOWN, SDLK_a));
    const auto input = takeInput();
    ASSERT_EQ(input.size(), 2u);
    EXPECT_EQ(input[0].type, Type::BackKey);
    EXPECT_TRUE(input[0].pressed);
    EXPECT_FALSE(input[1].pressed);
}

// Losing the focus ends the touch as cancelled. The button release that follows finds no finger
// held, so there are two events and no TouchEnded as a third.
TEST_F(DesktopEvents, LeavingTheWindowCancelsTheHeldFinger) {
    events.handle(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    events.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    events.handle(mouse(SDL_MOUSEBUTTONUP, 10, 20));
    const auto input = takeInput();
    ASSERT_EQ(input.size(), 2u);
    EXPECT_EQ(input[1].type, Type::TouchCancelled);
}

TEST_F(DesktopEvents, MinimiseAndRestoreCallTheApplicationOnce) {
    events.handle(windowEvent(SDL_WINDOWEVENT_RESTORED));  // not after a minimise: nothing
    events.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    // The second minimise comes while the application is already in the background and must not
    // call the hook again.
    events.handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_EQ(app.background, 1);
    EXPECT_EQ(app.foreground, 0);
    events.handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
    // SHOWN can also bring the application back, but RESTORED has already done so, and the count
    // stays at 1.
    events.handle(windowEvent(SDL_WINDOWEVENT_SHOWN));
    EXPECT_EQ(app.foreground, 1);
}

TEST_F(DesktopEvents, ResizeSetsTheFrameSizeAndQuitStops) {
    SDL_SetWindowSize(window.target().window, 800, 600);
    // This event carries no size, so the 800 x 600 can only come from asking the window, which was
    // resized just before.
    events.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_EQ(engine::Director::instance().getFrameSize(), (engine::Size{800, 600}));
    // Checked before the quit event as well, so that the stop further down can be traced to
    // SDL_QUIT and not to the resize.
    EXPECT_FALSE(session.shouldStop());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    events.handle(quit);
    EXPECT_TRUE(session.shouldStop());
}

}  // namespace
