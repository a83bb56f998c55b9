// The package's helper: hooks, sound, utilities and the way out of the package.
#include "minigames/MiniGTools.h"

#include <cstdio>

#include "engine/anim/ArmatureDataManager.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Language.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RecentLog.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Widget.h"

namespace {

MiniGTools* gInstance = nullptr;

// What the package loads for its games and drops again when it is left.
constexpr const char* kSheets[] = {"Minigames/FindCat/FindCatAni.plist",
                                   "Minigames/Fishing/Fishing.plist",
                                   "Minigames/HitMouse/hitmouse.plist"};
constexpr const char* kArmatures[] = {"Minigames/FindCat/FindCatAni.json",
                                      "Minigames/HitMouse/HitMouseAni.json"};
constexpr float kClearDelay = 0.02f;
constexpr float kWidgetLock = 0.5f;
constexpr float kFrameTime = 0.1f;

}  // namespace

// Created on first use. After purgeInstance() the next call makes a new helper with no hooks or
// callbacks, so the host has to install them again.
MiniGTools* MiniGTools::getInstance() {
    if (!gInstance) gInstance = new MiniGTools();
    return gInstance;
}

void MiniGTools::purgeInstance() {
    if (!gInstance) return;
    // returnGameMainScene() may have left a delayed call that captures this object, so it is
    // cancelled before the delete.
    engine::Director::instance().getScheduler().unscheduleAllForTarget(gInstance);
    delete gInstance;
    gInstance = nullptr;
}

// ---------------------------------------------------------------- hooks

void MiniGTools::showNativeAd(const engine::Node* node) {
    if (hooks_.showNativeAd && node) hooks_.showNativeAd(toWorldRect(node));
}

// The confirmation is called even when no showPop2 hook is installed, as each hook is checked on
// its own.
void MiniGTools::showPop2AndConfirm() {
    showPop2();
    call(hooks_.confirmPop2);
}

void MiniGTools::gameStart(int index) const {
    if (gameStart_) gameStart_(index);
}

// ---------------------------------------------------------------- sound

engine::EffectHandle MiniGTools::playEffect(EFFECT_MUSIC value, bool loop) {
    if (!isSoundEnabled()) return engine::kNoEffect;
    const _MusicEffect& entry = miniMusicEffect(value);
    if (entry.ogg.empty()) return engine::kNoEffect;
    const engine::EffectHandle id =
        engine::AudioEngine::instance().playEffect(entry.ogg, loop, 1.0f, 0.0f, 1.0f);
    engine::log("GTools::playEffect SoundId=%u  , key=%d", id, static_cast<int>(value));
    engine::appendRecent(played_, static_cast<int>(value));
    return id;
}

void MiniGTools::playBgMusic(EFFECT_MUSIC value, bool loop) {
    if (!isSoundEnabled()) return;
    const _MusicEffect& entry = miniMusicEffect(value);
    if (entry.ogg.empty()) return;
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.stopMusic();
    audio.preloadMusic(entry.ogg);
    audio.playMusic(entry.ogg, loop);
    engine::appendRecent(played_, static_cast<int>(value));
}

std::vector<int> MiniGTools::takePlayedValues() {
    std::vector<int> taken;
    taken.swap(played_);
    return taken;
}

void MiniGTools::stopEffect(engine::EffectHandle id) {
    engine::AudioEngine::instance().stopEffect(id);
}

void MiniGTools::stopBgMusic(bool release) {
    engine::AudioEngine::instance().stopMusic(release);
}

void MiniGTools::stopAllSound() {
    engine::AudioEngine::instance().stopAllEffects();
    engine::AudioEngine::instance().stopMusic();
}

// Does not ask the sound switch, so the sounds are ready if the host turns it on later. The loop
// takes every value below EFFECT_MUSIC_COUNT, so that one has to stay last in the enum.
void MiniGTools::preloadAllEffect() {
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    for (int value = 0; value < EFFECT_MUSIC_COUNT; ++value) {
        const _MusicEffect& entry = miniMusicEffect(value);
        if (entry.background) {
            audio.preloadMusic(entry.ogg);
        } else {
            audio.preloadEffect(entry.ogg);
        }
    }
}

void MiniGTools::unloadAllEffect() {
    for (int value = 0; value < EFFECT_MUSIC_COUNT; ++value) {
        const _MusicEffect& entry = miniMusicEffect(value);
        // Background entries went in through preloadMusic(), not preloadEffect(), so they are
        // passed over here.
        if (!entry.background) engine::AudioEngine::instance().unloadEffect(entry.ogg);
    }
}

// ---------------------------------------------------------------- utilities

std::string MiniGTools::intToTime(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[16];
    // Minutes wrap at the hour: 3725 s is 62 minutes and 5 seconds and gives "2:05". The longest
    // text, "59:59", fits the buffer easily.
    std::snprintf(text, sizeof text, "%d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

bool MiniGTools::addAnimation(const std::string& prefix, const std::string& name, int count) {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    auto* animation = engine::Animation::create();
    int found = 0;
    // count is one past the last number tried: 98 looks for 01 to 97. Numbers are padded to two
    // digits, and a gap ends the search, so frames after it are not used.
    for (int i = 1; i < count; ++i) {
        char frameName[256];
        std::snprintf(frameName, sizeof frameName, "%s%02d.png", prefix.c_str(), i);
        engine::SpriteFrame* frame = frames.getSpriteFrameByName(frameName);
        if (!frame) break;
        animation->addSpriteFrame(frame);
        ++found;
    }
    if (found == 0) return false;
    animation->setDelayPerUnit(kFrameTime);
    // One pass only; spawnFish() wraps its glow in RepeatForever to keep it running.
    animation->setLoops(1);
    engine::AnimationCache::instance().addAnimation(animation, name);
    return true;
}

void MiniGTools::removeAnimation(const std::string& name) {
    engine::AnimationCache::instance().removeAnimation(name);
}

// A node's position is in its parent's space, so the parent does the converting. Without a parent
// the position is returned as it is, and a null node gives a default point.
engine::Vec2 MiniGTools::toWorldPoint(const engine::Node* node) {
    if (!node) return {};
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

engine::Rect MiniGTools::toWorldRect(const engine::Node* node) {
    if (!node) return {};
    engine::Rect box = node->getBoundingBox();
    if (const engine::Node* parent = node->getParent()) {
        // Only the corner is converted; width and height stay in the parent's units.
        box.origin = parent->convertToWorldSpace(box.origin);
    }
    return box;
}

void MiniGTools::delayEnableWidget(engine::ui::Widget* widget) {
    if (!widget) return;
    // Blocks a second tap for half a second. The wait runs as an action on the widget itself.
    widget->setTouchEnabled(false);
    widget->runAction(engine::Sequence::create(
        engine::DelayTime::create(kWidgetLock),
        engine::CallFunc::create([widget] { widget->setTouchEnabled(true); })));
}

// n is how many values there are, not the highest: random(0, 100) gives 0 to 99 and random(2, 2)
// gives 2 or 3. With n of 0 or less the answer is a, which also avoids a modulo by zero.
int MiniGTools::random(int a, int n) {
    if (n <= 0) return a;
    return a + static_cast<int>(engine::Random::next() % n);
}

bool MiniGTools::isChinese() {
    return engine::deviceLanguage() == engine::Language::Chinese;
}

// ---------------------------------------------------------------- leaving

void MiniGTools::returnGameMainScene(int code) {
    stopAllSound();
    // With no such hook installed the answer is false, and the banner is hidden.
    if (isShowAdLeaveGame()) {
        showBannerAd();
    } else {
        hideBannerAd();
    }
    for (const char* sheet : kSheets) {
        engine::SpriteFrameCache::instance().removeSpriteFramesFromFile(sheet);
    }
    for (const char* armature : kArmatures) {
        engine::ArmatureDataManager::instance().removeArmatureFileInfo(armature);
    }
    // Only textures nobody uses are dropped, and the scene being left still holds its own at this
    // point. The short delay lets popScene() below take effect first.
    engine::Director::instance().getScheduler().scheduleOnce(
        [this](float) { clearUnusedTextures(); }, this, kClearDelay, false, "schedule_clear");
    if (result_) {
        // Cleared before the call, so a result reported from inside it is not told twice.
        std::function<void(int)> report = std::move(result_);
        result_ = nullptr;
        // The host hears the result while this scene is still on the stack; popScene() follows
        // once the callback returns.
        report(code);
    }
    engine::Director::instance().popScene();
}

void MiniGTools::clearUnusedTextures() {
    engine::TextureCache::instance().removeUnusedTextures();
}
