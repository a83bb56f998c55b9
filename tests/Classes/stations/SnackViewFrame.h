// Test fixture for the snack views: the game's shipped resources and a software frame to draw
// into (render textures need a renderer), with the current job put back to its defaults.
#pragma once

#include <string>

#include "data/Player.h"
#include "support/GameResources.h"
#include "support/SoftwareFrame.h"

namespace testing_support {

class SnackViewFrame : public GameResourcesTest {
protected:
    void SetUp() override {
        GameResourcesTest::SetUp();
        ASSERT_TRUE(frame_.open(960, 640));
        Player::getInstance()->reset();
    }
    void TearDown() override {
        Player::getInstance()->reset();
        GameResourcesTest::TearDown();
        frame_.close();
    }
    // Draws the scene and checks the picture (support/PictureCheck.h); saves it as NAME.png in
    // $SNACK_SHOTS_DIR when that is set.
    void shot(const std::string& name) { frame_.shot(name, PictureLook::Drawn, scene); }

private:
    SoftwareFrame frame_;
};

}  // namespace testing_support
