// The fade transition: both scenes live while it runs, the shade's opacity tells which one shows.
#include "engine/render/TransitionFade.h"

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/LayerColor.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, Color3B color) {
    auto* fade = new TransitionFade();
    if (!fade->initWithDuration(duration, scene, color)) {
        delete fade;
        return nullptr;
    }
    fade->autorelease();
    return fade;
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, Color3B color) {
    if (!scene || !Scene::init()) return false;
    duration_ = duration > 0 ? duration : 0;
    in_ = scene;
    out_ = Director::instance().getRunningScene();
    if (out_.get() == scene) out_ = nullptr;
    const Size size = getContentSize();
    shade_ = LayerColor::create({color.r, color.g, color.b, 255}, size.width, size.height);
    if (!shade_) return false;
    shade_->setOpacity(0);
    addChild(shade_);
    return true;
}

// The director left the outgoing scene running and will not enter the incoming one: both are
// ours until the fade ends.
void TransitionFade::onEnter() {
    Scene::onEnter();
    if (out_) out_->onExitTransitionDidStart();
    if (!in_->isRunning()) in_->onEnter();
    const float half = duration_ / 2;
    shade_->runAction(
        Sequence::create({FadeIn::create(half), CallFunc::create([this] { switchToIncoming(); }),
                          FadeOut::create(half), CallFunc::create([this] { finish(); })}));
}

void TransitionFade::switchToIncoming() {
    showingIncoming_ = true;
    if (out_) {
        out_->onExit();
        out_->cleanup();
    }
}

void TransitionFade::finish() {
    if (finished_) return;
    finished_ = true;
    in_->onEnterTransitionDidFinish();
    Director::instance().replaceScene(in_.get());
}

// Left before the end (the director reset or another scene came first): nothing may stay
// entered behind our back.
void TransitionFade::onExit() {
    if (!finished_) {
        if (out_ && out_->isRunning()) out_->onExit();
        if (in_->isRunning()) in_->onExit();
    }
    Scene::onExit();
}

void TransitionFade::visit(RenderContext& ctx, const AffineTransform& parentToWorld,
                           uint8_t inheritedOpacity, Color3B inheritedColor) {
    Scene* shown = showingIncoming_ ? in_.get() : out_.get();
    if (shown) shown->visit(ctx, parentToWorld, inheritedOpacity, inheritedColor);
    Scene::visit(ctx, parentToWorld, inheritedOpacity, inheritedColor);
}

}  // namespace engine
