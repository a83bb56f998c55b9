// Frame animations by name, built once and shared by the screens that play them.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/render/Animation.h"

namespace engine {

class AnimationCache {
public:
    static AnimationCache& instance();

    void addAnimation(Animation* animation, const std::string& name);
    [[nodiscard]] Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAllAnimations();
    [[nodiscard]] size_t getAnimationCount() const { return animations_.size(); }

private:
    AnimationCache() = default;
    std::unordered_map<std::string, RefPtr<Animation>> animations_;
};

}  // namespace engine
