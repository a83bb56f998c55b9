/*
 * Collects scene changes in a single pending slot and carries them out at one point of the frame,
 * so a scene isn't swapped while schedules or actions run. The stack, the running pointer and the
 * pending pointer each hold their own reference to a scene. Frame and design sizes feed one scale
 * and viewport, which both point conversions use.
 */
#include "engine/core/Director.h"

#include <algorithm>
#include <climits>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

Director& Director::instance() {
    static Director* director = new Director();
    return *director;
}

Director::Director() : eventDispatcher_(new EventDispatcher()) {
    // Actions advance before any other schedule of the frame.
    scheduler_.scheduleUpdate(&actionManager_, INT_MIN, false,
                              [this](float dt) { actionManager_.update(dt); });
}

// ---------------------------------------------------------------- scenes

void Director::runWithScene(Scene* scene) {
    // Popping the last scene leaves running_ set, so this stays a no-op until reset().
    if (!scene || running_ || !stack_.empty()) return;
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (stack_.empty()) return pushScene(scene);
    // Retained before the old top is released, so replacing a scene with itself can't free it.
    scene->retain();
    Scene* old = stack_.back();
    stack_.back() = scene;
    old->release();  // the running pointer keeps it alive until the switch
    if (next_) next_->release();
    next_ = scene;
    next_->retain();
    cleanupOutgoing_ = true;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    scene->retain();
    stack_.push_back(scene);
    if (next_) next_->release();
    next_ = scene;
    next_->retain();
    // The covered scene stays on the stack and is entered again after a pop, so it exits without
    // cleanup().
    cleanupOutgoing_ = false;
}

void Director::popScene() {
    if (stack_.empty()) return;
    stack_.back()->release();
    stack_.pop_back();
    if (stack_.empty()) {
        end();
        return;
    }
    if (next_) next_->release();
    next_ = stack_.back();
    next_->retain();
    cleanupOutgoing_ = true;
}

void Director::applyPendingScene() {
    if (!next_) return;
    Scene* outgoing = running_;
    Scene* incoming = next_;
    // Cleared before the callbacks below, so a change requested from onExit() or onEnter() is kept
    // for the next frame.
    next_ = nullptr;
    // A transition takes over the outgoing scene's exit; when it ends it hands over its incoming
    // scene, which it has already entered.
    const bool toTransition = incoming->transitionInScene() != nullptr;
    // True when a transition gives way to the scene it brought in; entering that scene again would
    // run onEnter() twice.
    const bool fromTransition = outgoing && outgoing->transitionInScene() == incoming;
    if (outgoing && !toTransition) {
        outgoing->onExitTransitionDidStart();
        outgoing->onExit();
        if (cleanupOutgoing_) outgoing->cleanup();
    }
    running_ = incoming;  // keeps next_'s reference
    if (outgoing) outgoing->release();
    if (!fromTransition) {
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
    }
}

// ---------------------------------------------------------------- frame

void Director::mainLoop(float dt) {
    MainThreadQueue::instance().drain();
    if (frameStartHook_) frameStartHook_();
    scheduler_.update(dt);
    // A change requested during the update above is applied and drawn in this same frame.
    applyPendingScene();
    if (renderer_ && running_) renderer_->renderFrame(running_);
    ++totalFrames_;
    totalTime_ += dt;
    AutoreleasePool::instance().drain();
}

void Director::reset() {
    if (next_) {
        next_->release();
        next_ = nullptr;
    }
    if (running_) {
        running_->onExitTransitionDidStart();
        running_->onExit();
        running_->cleanup();
        running_->release();
        running_ = nullptr;
    }
    for (Scene* s : stack_) s->release();
    stack_.clear();
    actionManager_.removeAllActions();
    eventDispatcher_->removeAllEventListeners();
    scheduler_.unscheduleAll();
    // Repeats the constructor's registration, as unscheduleAll() has just dropped it; without it
    // actions would stand still.
    scheduler_.scheduleUpdate(&actionManager_, INT_MIN, false,
                              [this](float dt) { actionManager_.update(dt); });
    scheduler_.update(0);  // sweeps what was removed
    AutoreleasePool::instance().drain();
    ending_ = false;
    animating_ = true;
    totalFrames_ = 0;
    totalTime_ = 0;
}

// ---------------------------------------------------------------- sizes

void Director::setFrameSize(Size pixels) {
    frameSize_ = pixels;
    updateViewport();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    designSize_ = {width, height};
    updateViewport();
}

void Director::updateViewport() {
    if (designSize_.width <= 0 || designSize_.height <= 0) return;
    // The smaller ratio wins so that both sides fit. A 1920x1080 frame with a 960x640 design gives
    // min(2, 1.6875) = 1.6875, a shown area of 1620x1080 and bars of 150 pixels left and right.
    viewScale_ =
        std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
    const Size shown = designSize_ * viewScale_;
    viewport_ = {(frameSize_.width - shown.width) / 2, (frameSize_.height - shown.height) / 2,
                 shown.width, shown.height};
}

Vec2 Director::convertFrameToDesign(Vec2 p) const {
    if (viewScale_ <= 0) return {};
    // The y axis is flipped about the viewport's bottom edge: with that viewport, pixel (960, 540)
    // becomes (810 / 1.6875, 540 / 1.6875) = (480, 320).
    return {(p.x - viewport_.origin.x) / viewScale_,
            (viewport_.origin.y + viewport_.size.height - p.y) / viewScale_};
}

Vec2 Director::convertDesignToFrame(Vec2 p) const {
    return {viewport_.origin.x + p.x * viewScale_,
            viewport_.origin.y + viewport_.size.height - p.y * viewScale_};
}

}  // namespace engine
