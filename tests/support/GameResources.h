// Test fixture: a running scene with the game's shipped resources from the build tree (the
// tables, layouts and art under <build>/res), as the game sees them after start-up.
#pragma once

#include <cstdlib>

#include "Entity/JsonReader.h"
#include "engine/anim/LayoutReader.h"
#include "engine/core/FileUtils.h"
#include "support/RunningScene.h"

namespace testing_support {

class GameResourcesTest : public RunningSceneTest {
protected:
    void SetUp() override {
        engine::FileUtils& files = engine::FileUtils::instance();
        if (const char* root = std::getenv("SNACK_RES_ROOT")) files.setResourceRoot(root);
        files.setSearchPaths({"res"});
        RunningSceneTest::SetUp();
    }
    void TearDown() override {
        RunningSceneTest::TearDown();
        engine::LayoutReader::purgeCache();
        JsonReader::instance()->purgeAll();
        engine::FileUtils::instance().resetForTests();
    }
};

}  // namespace testing_support
