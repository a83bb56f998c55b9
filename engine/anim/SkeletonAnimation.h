// A node that shows a skeleton and plays its animations on tracks. The skeleton's origin is at
// the node's origin (the node has no content size of its own); skeleton space is y up and
// counter-clockwise, the same handedness as node space, so a bone turned +90 points up.
// Listeners are called from the node's update, in the order things happened during the step;
// starts and ends caused by calls made outside update are reported at the next update.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonResource.h"
#include "engine/anim/SkeletonTracks.h"
#include "engine/core/Node.h"

namespace engine {

class SkeletonAnimation : public Node {
public:
    using TrackListener = std::function<void(int trackIndex)>;
    using CompleteListener = std::function<void(int trackIndex, int loopCount)>;
    using EventListener =
        std::function<void(int trackIndex, const std::string& eventName, int intValue,
                           float floatValue, const std::string& stringValue)>;

    // `scale` multiplies every distance of the skeleton (the editor's skeleton scale). Null,
    // with a log line naming the file, the place and the fault, when a file is broken.
    static SkeletonAnimation* createWithFile(const std::string& jsonPath,
                                             const std::string& atlasPath, float scale = 1);
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonPath,
                                                 const std::string& atlasPath, float scale = 1) {
        return createWithFile(jsonPath, atlasPath, scale);
    }
    static SkeletonAnimation* createWithResource(std::shared_ptr<const SkeletonResource> resource);

    SkeletonAnimation();
    ~SkeletonAnimation() override;
    bool init(std::shared_ptr<const SkeletonResource> resource);

    // False, with a log line, for an unknown animation or a bad track.
    bool setAnimation(int trackIndex, const std::string& name, bool loop);
    bool addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0);
    void clearTracks();
    void clearTrack(int trackIndex = 0);
    // "" when the track plays nothing.
    [[nodiscard]] std::string getCurrentAnimationName(int trackIndex = 0) const;
    [[nodiscard]] bool hasAnimation(const std::string& name) const;
    // In file order.
    [[nodiscard]] std::vector<std::string> getAnimationNames() const;

    void setTimeScale(float scale) { timeScale_ = scale; }
    [[nodiscard]] float getTimeScale() const { return timeScale_; }

    [[nodiscard]] SkeletonBone* findBone(const std::string& name);
    [[nodiscard]] SkeletonSlot* findSlot(const std::string& name);
    bool setSkin(const std::string& name);
    // Back to the setup pose, then the tracks' pose again.
    void setToSetupPose();
    [[nodiscard]] const Skeleton& getSkeleton() const { return *skeleton_; }

    void setStartListener(TrackListener listener) { startListener_ = std::move(listener); }
    void setEndListener(TrackListener listener) { endListener_ = std::move(listener); }
    void setCompleteListener(CompleteListener listener) { completeListener_ = std::move(listener); }
    void setEventListener(EventListener listener) { eventListener_ = std::move(listener); }

    // The box of the current pose: in the node's space, and in its parent's space.
    [[nodiscard]] Rect getPoseBounds() const;
    [[nodiscard]] Rect getPoseBoundingBox() const;

    void update(float dt) override;
    void draw(RenderContext& ctx, const DrawState& state) override;
    [[nodiscard]] const char* typeName() const override { return "SkeletonAnimation"; }
    [[nodiscard]] std::string automationState() const override;

private:
    const SkeletonAnimationData* animationNamed(const std::string& name) const;
    void refreshPose();
    void deliverNotices();
    void deliver(const SkeletonNotice& notice);

    std::shared_ptr<const SkeletonResource> resource_;
    std::unique_ptr<Skeleton> skeleton_;
    SkeletonTracks tracks_;
    float timeScale_ = 1;
    TrackListener startListener_, endListener_;
    CompleteListener completeListener_;
    EventListener eventListener_;
};

}  // namespace engine
