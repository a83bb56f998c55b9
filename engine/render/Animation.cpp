// Frame animations.
#include "engine/render/Animation.h"

#include <cstdio>

#include "engine/render/SpriteFrameCache.h"

namespace engine {

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, unsigned loops) {
    return createAutoreleased<Animation>(frames, delayPerUnit, loops);
}

Animation* Animation::createWithFrameNamePattern(const char* pattern, int first, int last,
                                                 float delayPerUnit) {
    std::vector<SpriteFrame*> frames;
    // The first gap ends the search: with frames 1, 2 and 4 in the cache, a range of 1 to 5 gives
    // two frames. If first is greater than last, the loop does not run and the result is null.
    for (int i = first; i <= last; ++i) {
        char name[256];
        std::snprintf(name, sizeof name, pattern, i);
        SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
        if (!frame) break;
        frames.push_back(frame);
    }
    if (frames.empty()) return nullptr;
    return createWithSpriteFrames(frames, delayPerUnit);
}

// Going through addSpriteFrame drops null entries, so there may be fewer frames, and a shorter
// duration, than the list suggests. The setter turns a negative delay into 0. The loop count is
// stored as given, and 0 is left for Animate to treat as 1.
bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    for (SpriteFrame* frame : frames) addSpriteFrame(frame);
    setDelayPerUnit(delayPerUnit);
    loops_ = loops;
    return true;
}

// Null is ignored, so the stored list holds real frames only and its users need not test each one.
void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

// A failed load leaves the list as it was, because the null frame is ignored; only the return
// value tells the caller.
bool Animation::addSpriteFrameWithFile(const std::string& file) {
    SpriteFrame* frame = SpriteFrame::create(file, Rect());
    addSpriteFrame(frame);
    return frame != nullptr;
}

Animation* Animation::clone() const {
    Animation* copy = create();
    // Copies the list but shares the frames: adding one to the copy does not affect this
    // animation, while a change to a SpriteFrame itself shows in both.
    copy->frames_ = frames_;
    copy->delayPerUnit_ = delayPerUnit_;
    copy->loops_ = loops_;
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    return copy;
}

}  // namespace engine
