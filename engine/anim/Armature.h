// A bone-animation node built from an armature registered with ArmatureDataManager. Its
// content size is the box of the setup pose and its anchor point sits on the skeleton's
// origin, so the position places the skeleton's origin and the bounding box covers the art.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/ArmatureAnimation.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonResource.h"
#include "engine/core/Node.h"

namespace engine {

class Armature : public Node {
public:
    // Null, with a log line, when no armature of that name was added.
    static Armature* create(const std::string& name) { return createAutoreleased<Armature>(name); }

    Armature();
    ~Armature() override;
    bool init(const std::string& name);

    [[nodiscard]] ArmatureAnimation* getAnimation() { return animation_.get(); }
    [[nodiscard]] const std::string& getArmatureName() const { return armatureName_; }
    [[nodiscard]] SkeletonBone* getBone(const std::string& name);
    [[nodiscard]] const Skeleton& getSkeleton() const { return *skeleton_; }
    [[nodiscard]] const SkeletonResource& getResource() const { return *resource_; }

    void update(float dt) override;
    void draw(RenderContext& ctx, const DrawState& state) override;
    [[nodiscard]] const char* typeName() const override { return "Armature"; }
    [[nodiscard]] std::string automationState() const override;

private:
    friend class ArmatureAnimation;
    void refreshPose();

    std::string armatureName_;
    std::shared_ptr<const SkeletonResource> resource_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<ArmatureAnimation> animation_;
    Vec2 origin_;  // where the skeleton's origin lies in the content box
};

}  // namespace engine
