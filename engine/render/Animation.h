// A frame animation: sprite frames shown one after another, each for the same time (0.1 s
// unless told otherwise), played a number of times.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Animation : public Ref {
public:
    static Animation* create() { return createAutoreleased<Animation>(); }
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit = 0.1f, unsigned loops = 1);
    // The frames of the sprite-frame cache named by `pattern` (printf style, one integer: say
    // "fish_ani_%02d.png") for first, first + 1, ... up to last, stopping at the first name the
    // cache lacks. Null when not even the first frame is there.
    static Animation* createWithFrameNamePattern(const char* pattern, int first, int last,
                                                 float delayPerUnit = 0.1f);
    bool init() { return true; }
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

    void addSpriteFrame(SpriteFrame* frame);
    // The whole picture of a file; false when it cannot be loaded.
    bool addSpriteFrameWithFile(const std::string& file);
    [[nodiscard]] const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }

    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds > 0 ? seconds : 0; }
    [[nodiscard]] float getDelayPerUnit() const { return delayPerUnit_; }
    // One pass over the frames.
    [[nodiscard]] float getDuration() const {
        return delayPerUnit_ * static_cast<float>(frames_.size());
    }
    void setLoops(unsigned loops) { loops_ = loops; }
    [[nodiscard]] unsigned getLoops() const { return loops_; }
    // Whether the sprite shows its frame from before the animation again when it ends.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    [[nodiscard]] bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

    [[nodiscard]] Animation* clone() const;

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0.1f;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
