// Test fixture for layout files: a running scene, a temporary resource root whose res/ folder
// the test fills with layout files, and the reader's cache emptied before and after.
#pragma once

#include <string>

#include "engine/anim/LayoutReader.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Ref.h"
#include "support/LogCapture.h"
#include "support/RunningScene.h"
#include "support/TempDir.h"

namespace testing_support {

class LayoutTest : public RunningSceneTest {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        engine::FileUtils::instance().setResourceRoot(root.path());
        engine::FileUtils::instance().setSearchPaths({"res"});
        engine::LayoutReader::purgeCache();
    }
    void TearDown() override {
        engine::LayoutReader::purgeCache();
        engine::FileUtils::instance().resetForTests();
        RunningSceneTest::TearDown();
        engine::AutoreleasePool::instance().drain();
    }
    // A file under res/, as the game names it ("ui/UI_Hall.csb").
    void write(const std::string& name, const std::string& json) const {
        root.write("res/" + name, json);
    }

    TempDir root;
    LogCapture log;
};

}  // namespace testing_support
