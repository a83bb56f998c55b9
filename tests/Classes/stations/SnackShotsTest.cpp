// [stations][SnackShots] pictures to look at: a café desk with each of the six served snacks,
// and the snacks being made at the stations. Saved as PNG in $SNACK_SHOTS_DIR when it is set;
// without it the drawing still runs, so broken art or layouts show up as failures.
#include <gtest/gtest.h>

#include "Classes/stations/SnackViewFrame.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "stations/DonutItem.h"
#include "stations/FinalSnake.h"
#include "stations/PizzaItem.h"
#include "stations/SandwichItem.h"

namespace {

using engine::Color4F;

// A wall, and a wooden desk top running across the frame with its top edge at `top`.
void addDesk(engine::Scene* scene, float top) {
    scene->addChild(engine::LayerColor::create({255, 246, 224, 255}));
    engine::DrawNode* desk = engine::DrawNode::create();
    desk->drawSolidRect({0, top - 120}, {960, top},
                        Color4F(0xCD / 255.f, 0x84 / 255.f, 0x42 / 255.f, 1));
    desk->drawSolidRect({0, top - 12}, {960, top},
                        Color4F(0xED / 255.f, 0xB5 / 255.f, 0x74 / 255.f, 1));
    desk->drawSolidRect({0, top - 123}, {960, top - 120},
                        Color4F(0x5B / 255.f, 0x3A / 255.f, 0x24 / 255.f, 1));
    desk->drawSolidRect({0, top - 2}, {960, top + 1},
                        Color4F(0x5B / 255.f, 0x3A / 255.f, 0x24 / 255.f, 1));
    scene->addChild(desk);
}

class SnackShotsTest : public testing_support::SnackViewFrame {};

TEST_F(SnackShotsTest, DeskWithEverySnack) {
    Player& job = *Player::getInstance();
    job.coffee = {5, 6};
    job.setCookDatas({{1}, {3}, {6}, {2}});
    job.cupcake.cream = 6;
    job.setdonutDatas({{2, 1}, {3, 4}, {1, 0}, {6, 5}});
    job.pizza = {1, 1, 4};
    job.sandwich = {1, 2, 4};
    addDesk(scene, 380);
    for (int type = 1; type <= 6; ++type) {
        FinalSnake* snack = FinalSnake::create(type);
        ASSERT_NE(snack, nullptr);
        snack->setPosition(85.0f + 158.0f * static_cast<float>(type - 1), 330);
        scene->addChild(snack);
        EXPECT_TRUE(snack->isVisible());
    }
    shot("snacks_desk");
}

TEST_F(SnackShotsTest, SnacksBeingMade) {
    scene->addChild(engine::LayerColor::create({241, 221, 180, 255}));
    PizzaItem* raw = PizzaItem::create();
    raw->setPosition(20, 300);
    scene->addChild(raw);
    engine::Sprite* cover = raw->getSauceRender()->getSprite();
    for (int x = 40; x <= 260; x += 12) {
        raw->freshRender(cover->convertToWorldSpace({static_cast<float>(x), 150.0f + (x % 5) * 6}));
    }
    PizzaItem* baked = PizzaItem::create();
    baked->setHasSauce(true);
    baked->setIsBaked(true);
    baked->setItem({2, 3, 1});
    baked->playAddCheese();
    baked->setPosition(340, 300);
    scene->addChild(baked);
    SandwichItem* sandwich = SandwichItem::create();
    sandwich->setHasSauce(true);
    sandwich->setIsCoverBread(true);
    sandwich->setItem({3, 1, 2});
    sandwich->setPosition(640, 340);
    scene->addChild(sandwich);
    for (int k = 0; k < 4; ++k) {
        DonutItem* donut = DonutItem::create();
        donut->setItem({k + 1, k > 1 ? k + 2 : 0});
        donut->setPosition(60.0f + 200.0f * k, 40);
        scene->addChild(donut);
    }
    frames(220);  // the cheese has come down
    shot("snacks_making");
}

}  // namespace
