// The director runs the frame: it owns the scheduler, the action manager and the event dispatcher,
// keeps the scene stack, and maps the frame (pixels) onto the design resolution (points).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/ActionManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Scene;

// Implemented by the render back end; draws the running scene at the end of each frame.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void renderFrame(Scene* scene) = 0;
};

// Only "show all" is needed: the whole design area visible, uniformly scaled, bars elsewhere.
enum class ResolutionPolicy { SHOW_ALL };

class Director {
public:
    // Never destroyed: nodes freed during static destruction still reach it.
    static Director& instance();

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    EventDispatcher& getEventDispatcher() { return *eventDispatcher_; }

    // --- scenes: changes take effect in the next frame, after schedules and actions ---
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    [[nodiscard]] Scene* getRunningScene() const { return running_; }
    [[nodiscard]] size_t getSceneCount() const { return stack_.size(); }

    // --- frame loop ---
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    [[nodiscard]] double getAnimationInterval() const { return animationInterval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    [[nodiscard]] bool isAnimating() const { return animating_; }
    // Asks the platform loop to end after this frame.
    void end() { ending_ = true; }
    [[nodiscard]] bool isEnding() const { return ending_; }
    [[nodiscard]] unsigned getTotalFrames() const { return totalFrames_; }
    [[nodiscard]] double getTotalTime() const { return totalTime_; }
    // One frame: queued main-thread work, the frame hooks (input), schedules and actions,
    // the pending scene change, drawing, then the autorelease pool.
    void mainLoop(float dt);
    // Frame hooks run after the main-thread queue, before schedules (the platform feeds input
    // here).
    void setFrameStartHook(std::function<void()> hook) { frameStartHook_ = std::move(hook); }
    void setRenderer(FrameRenderer* renderer) { renderer_ = renderer; }
    [[nodiscard]] FrameRenderer* getRenderer() const { return renderer_; }

    // --- frame and design sizes ---
    void setFrameSize(Size pixels);
    [[nodiscard]] Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    [[nodiscard]] Size getWinSize() const { return designSize_; }
    [[nodiscard]] Size getVisibleSize() const { return designSize_; }
    [[nodiscard]] Vec2 getVisibleOrigin() const { return {}; }
    // Pixels per design point, and where the design area sits in the frame (pixels, top-left).
    [[nodiscard]] float getViewScale() const { return viewScale_; }
    [[nodiscard]] Rect getViewportInPixels() const { return viewport_; }
    // A frame pixel (top-left origin, y down) to design points (bottom-left, y up), and back.
    [[nodiscard]] Vec2 convertFrameToDesign(Vec2 framePixel) const;
    [[nodiscard]] Vec2 convertDesignToFrame(Vec2 designPoint) const;

    // Drops every scene, schedule and action; for tests and for shutting down.
    void reset();

private:
    Director();
    void applyPendingScene();
    void updateViewport();

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher* eventDispatcher_;
    std::vector<Scene*> stack_;  // retained
    Scene* running_ = nullptr;   // retained while running
    Scene* next_ = nullptr;      // retained until applied
    bool cleanupOutgoing_ = false;
    std::function<void()> frameStartHook_;
    FrameRenderer* renderer_ = nullptr;

    double animationInterval_ = 1.0 / 60;
    bool animating_ = true;
    bool ending_ = false;
    unsigned totalFrames_ = 0;
    double totalTime_ = 0;

    Size frameSize_{960, 640};
    Size designSize_{960, 640};
    float viewScale_ = 1;
    Rect viewport_{0, 0, 960, 640};
};

}  // namespace engine
