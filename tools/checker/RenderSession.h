// A small off-screen software renderer for the length of a check, so that layouts build their
// widgets with real textures and fonts as they do in the game.
#pragma once

#include <SDL.h>

namespace snack::checker {

class RenderSession {
public:
    RenderSession();
    ~RenderSession();
    RenderSession(const RenderSession&) = delete;
    RenderSession& operator=(const RenderSession&) = delete;

    [[nodiscard]] bool ok() const { return renderer_ != nullptr; }

private:
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
};

// Forgets every parsed layout, skeleton, armature, sprite frame and texture, so the next
// lookups follow the current search order.
void forgetLoadedResources();

}  // namespace snack::checker
