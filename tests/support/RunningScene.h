// Test fixture: a fresh director with an empty running scene, the random draws of a new
// process, and a way to run frames.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

namespace testing_support {

class RunningSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::resetForTests();  // the draws a test makes alone, whatever ran before
        engine::Director::instance().reset();
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        frame(0);  // applies the scene
    }
    void TearDown() override { engine::Director::instance().reset(); }
    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    static void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    engine::Scene* scene = nullptr;
};

}  // namespace testing_support
