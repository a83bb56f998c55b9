// Fishing: what a catch counts for once the hook is back at the boat.
#include <algorithm>

#include "engine/core/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "minigames/MiniFishingScene.h"

namespace {
constexpr int kCountedZ = 5, kFlashZ = 10;
constexpr float kTokenHidden = 0.2f;
}  // namespace

// Runs when the reel started by catchFish() ends. caught_ is cleared first, so a catch counts once
// and update() can take another later; with no catch the line just goes back to swinging.
void MiniFishingScene::countCatch() {
    Fish* fish = caught_;
    caught_ = nullptr;
    if (fish) {
        // Leaving the hook gives up the parent's hold on the creature, so this reference keeps it
        // alive until the layer takes it.
        engine::RefPtr<engine::Node> keep(fish);
        // The position is in the hook's space; going through world space finds the same spot in
        // the layer, so the creature does not jump.
        const engine::Vec2 at = convertToNodeSpace(hook_->convertToWorldSpace(fish->getPosition()));
        fish->removeFromParent();
        fish->setPosition(at);
        addChild(fish, kCountedZ);
        const _FishData& data = fishLevelData(fish->getFishID());
        if (data.kind == FISH_KIND_POINTS) {
            MiniGTools::getInstance()->playEffect(EFFECT_COIN2);
            flyStars(data.value, at, kTokenHidden, scoreLabel_);
        } else if (data.kind == FISH_KIND_BONUS) {
            flyTime(at, data.value == 5 ? "fish_add_5s.png" : "fish_add_10s.png", data.value,
                    EFFECT_INCREASE_TIME);
        } else {
            sting();
            flyTime(at, data.value == 5 ? "fish_sub_5s.png" : "fish_sub_10s.png", -data.value,
                    EFFECT_DECREASE_TIME);
        }
        fish->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::JumpTo::create(1.0f, convertToNodeSpace(dot2_), 200, 1),
                                  engine::ScaleTo::create(1.0f, 0),
                                  engine::RotateBy::create(1.0f, 360)),
            engine::RemoveSelf::create()));
    }
    backToSwinging();
}

// The clock changes when the token lands, not at the catch. Without the token picture there is no
// change and no sound; without the digits the token flies bare.
void MiniFishingScene::flyTime(engine::Vec2 from, const char* frame, int change,
                               EFFECT_MUSIC sound) {
    engine::Sprite* token = engine::Sprite::create("Minigames/Common/mini_ui_info_time.png");
    if (!token) return;
    if (engine::Sprite* digits = engine::Sprite::createWithSpriteFrameName(frame)) {
        const engine::Size size = token->getContentSize();
        digits->setAnchorPoint({0, 0.5f});
        digits->setPosition(1.1f * size.width, size.height / 2);
        digits->setScale(0.6f);
        token->addChild(digits);
    }
    flyToLabel(token, from, kTokenHidden, false, timeLabel_, [this, change, sound] {
        // The game may end while the token is in the air, and a late one must not move the clock.
        if (phase_ == kPhaseOver) return;
        // At 118 a +5 stops at 120; at 3 a -5 stops at 0, which leaves ending the game to
        // cunDownTick().
        time_ = std::clamp(time_ + change, 0, kPlayTime);
        refresh();
        MiniGTools::getInstance()->playEffect(sound);
    });
}

// A stinging catch: the screen flashes red three times.
void MiniFishingScene::sting() {
    if (engine::Sprite* flash =
            engine::Sprite::createWithSpriteFrameName("fish_attack_effect.png")) {
        const engine::Size win = mini::winSize();
        const engine::Size size = flash->getContentSize();
        flash->setPosition(win.width / 2, win.height / 2);
        // Each axis is stretched on its own: a 960 point window over a 480 point picture gives 2.
        // The floor of 1 avoids a division by zero.
        flash->setScale(win.width / std::max(1.0f, size.width),
                        win.height / std::max(1.0f, size.height));
        addChild(flash, kFlashZ);
        flash->runAction(engine::Sequence::create(
            engine::Repeat::create(engine::Sequence::create(engine::FadeOut::create(0.1f),
                                                            engine::FadeIn::create(0.1f)),
                                   3),
            engine::RemoveSelf::create()));
    }
    MiniGTools::getInstance()->playEffect(EFFECT_DAMAGE);
}

void MiniFishingScene::backToSwinging() {
    swing(true);
    // A finished game keeps its phase, so onTouchStart() goes on refusing casts.
    if (phase_ != kPhaseOver) phase_ = kPhaseReady;
    stopLineSound();
}

void MiniFishingScene::startLineSound() {
    // A catch on the way home starts a second reel. Without this stop its handle would replace the
    // first one, whose loop could no longer be stopped.
    stopLineSound();
    lineSound_ = MiniGTools::getInstance()->playEffect(EFFECT_ROPE, true);
    lineSoundOn_ = true;
}

void MiniFishingScene::stopLineSound() {
    if (!lineSoundOn_) return;
    MiniGTools::getInstance()->stopEffect(lineSound_);
    lineSoundOn_ = false;
}
