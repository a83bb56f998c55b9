// Shared by the skeleton and armature tests: where the committed fixtures live, loading the
// "hero" skeleton, and a recorder that writes every listener call as one line.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/anim/SkeletonResource.h"
#include "engine/core/Ref.h"
#include "support/LogCapture.h"

namespace testing_support {

inline std::string animFixture(const std::string& name) {
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures" / name).string();
}

// The hero skeleton with its atlas (no page image is drawn: no renderer is needed).
inline std::shared_ptr<engine::SkeletonResource> loadHero(float scale = 1) {
    LogCapture quiet;  // the page image cannot be made into a texture without a renderer
    std::string fault;
    auto resource = engine::SkeletonResource::load(animFixture("hero.json"),
                                                   animFixture("hero.atlas"), scale, fault);
    EXPECT_TRUE(resource) << fault;
    return resource;
}

// Listener calls as text: "start 0 swing", "event 0 step 1 0.5 left", "complete 0 1"...
struct SkeletonRecorder {
    std::vector<std::string> calls;

    void listenTo(engine::SkeletonAnimation* node) {
        node->setStartListener([this, node](int track) {
            calls.push_back("start " + std::to_string(track) + " " +
                            node->getCurrentAnimationName(track));
        });
        node->setEndListener(
            [this](int track) { calls.push_back("end " + std::to_string(track)); });
        node->setCompleteListener([this](int track, int loops) {
            calls.push_back("complete " + std::to_string(track) + " " + std::to_string(loops));
        });
        node->setEventListener(
            [this](int track, const std::string& name, int i, float f, const std::string& s) {
                char text[128];
                std::snprintf(text, sizeof text, "event %d %s %d %g %s", track, name.c_str(), i, f,
                              s.c_str());
                calls.push_back(text);
            });
    }
    std::vector<std::string> take() { return std::exchange(calls, {}); }
};

}  // namespace testing_support
