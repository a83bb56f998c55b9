// The render demo: one small builder per corner of the screen.
#include "engine/render/DemoScene.h"

#include <cstdio>

#include "engine/core/ActionsAppearance.h"
#include "engine/core/ActionsFlow.h"
#include "engine/core/ActionsRepeat.h"
#include "engine/core/ActionsTransform.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/detail/DemoArt.h"

namespace engine {
namespace {

// Builds a scene out of independent groups of nodes, each made by one builder that creates its
// nodes, places them at fixed points and adds them to the scene. Only the title is placed from the
// window size. Draw order rests on the z values: the backdrop at -10 lies behind everything, the
// title at 5 above it. Two builders also draw into render textures while the scene is being built,
// so the renderer has to be running before the first builder is called.
constexpr Color4B kInk{92, 58, 38, 255};
constexpr Color4B kCream{250, 240, 220, 255};
const char* const kFont = "fonts/DejaVuSans.ttf";

Label* text(const std::string& words, float size, Vec2 at) {
    Label* label = Label::createWithTTF(words, kFont, size);
    label->setTextColor(kInk);
    label->setPosition(at);
    return label;
}

void addTitle(Scene* scene, Size win) {
    Label* title = Label::createWithTTF("Snack Café — render check", kFont, 40);
    title->setTextColor({255, 250, 240, 255});
    title->enableOutline(kInk, 3);
    title->setPosition(win.width / 2, win.height - 40);
    scene->addChild(title, 5);
}

void addTurningAndFlips(Scene* scene) {
    Sprite* checker = Sprite::createWithTexture(
        detail::checkerTexture(96, 12, {230, 120, 60, 255}, {255, 220, 150, 255}));
    checker->setPosition(150, 470);
    // One full turn every 6 seconds, repeated without end, which is 60 degrees a second.
    checker->runAction(RepeatForever::create(RotateBy::create(6, 360)));
    scene->addChild(checker);
    scene->addChild(text("rotation", 18, {150, 395}));
    Texture2D* arrow = detail::arrowTexture(64, {60, 140, 200, 255});
    const char* names[] = {"plain", "flip x", "flip y", "turned 90"};
    for (int i = 0; i < 4; ++i) {
        // All four sprites share one arrow texture; flips and rotation belong to the sprite, so no
        // variant needs its own pixels. The centres fall at x = 60, 140, 220 and 300.
        Sprite* sprite = Sprite::createWithTexture(arrow);
        sprite->setPosition(60.f + 80 * i, 320);
        sprite->setFlippedX(i == 1);
        sprite->setFlippedY(i == 2);
        sprite->setRotation(i == 3 ? 90.f : 0.f);
        scene->addChild(sprite);
        scene->addChild(text(names[i], 14, {60.f + 80 * i, 275}));
    }
}

void addCascade(Scene* scene) {
    Node* group = Node::create();
    // The fade below acts on the group alone. Without the cascade the dots would keep their own
    // full opacity and nothing would seem to change.
    group->setCascadeOpacityEnabled(true);
    group->setPosition(480, 450);
    const Color4B colours[] = {{220, 60, 60, 255}, {60, 180, 90, 255}, {60, 90, 220, 255}};
    for (int i = 0; i < 3; ++i) {
        Sprite* dot =
            Sprite::createWithTexture(detail::checkerTexture(60, 60, colours[i], colours[i]));
        // Positions are relative to the group: (-50, 0), (0, 30) and (50, 0). The 60-pixel squares
        // stand 50 apart, so neighbours overlap, and the child order i puts the later one on top.
        dot->setPosition(-50.f + 50 * i, static_cast<float>(i % 2) * 30);
        group->addChild(dot, i);
    }
    // Down to 50 in 1.5 seconds and back to 255 in 1.5, so each round ends at full opacity and the
    // next starts without a jump.
    group->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(1.5f, 50), FadeTo::create(1.5f, 255))));
    scene->addChild(group);
    scene->addChild(text("opacity cascades to children", 18, {480, 395}));
    // White adds no hue of its own, so what shows is the tint colour itself.
    Sprite* tinted = Sprite::createWithTexture(detail::arrowTexture(64, {255, 255, 255, 255}));
    tinted->setColor({240, 170, 40});
    tinted->setPosition(480, 320);
    scene->addChild(tinted);
    scene->addChild(text("tinted white arrow", 14, {480, 275}));
}

void addShapes(Scene* scene) {
    DrawNode* shapes = DrawNode::create();
    shapes->drawSolidCircle({760, 470}, 45, 0, 50, Color4F(0.9f, 0.4f, 0.3f, 1));
    // These points form a convex pentagon, as the fan fill behind drawPolygon requires. A point
    // moved inwards could make the fill spill outside the outline.
    const Vec2 star[5] = {{840, 430}, {900, 440}, {910, 500}, {860, 530}, {820, 490}};
    shapes->drawPolygon(star, 5, Color4F(0.4f, 0.7f, 0.4f, 0.8f), 3, Color4F(0.2f, 0.3f, 0.2f, 1));
    shapes->drawSegment({700, 330}, {910, 360}, 6, Color4F(0.3f, 0.4f, 0.8f, 1));
    shapes->drawDot({720, 380}, 8, Color4F(0.5f, 0.2f, 0.6f, 1));
    scene->addChild(shapes);
    scene->addChild(text("draw node: disc, polygon, segment", 16, {790, 275}));
}

void addText(Scene* scene) {
    // A width of 300 with a height of 0 wraps the text at 300 and lets the box grow downwards with
    // the number of lines.
    Label* wrapped = Label::createWithTTF(
        "Wrapped text stays inside its box: customers walk in, sit down and wait for the "
        "snack they ordered.",
        kFont, 18, {300, 0}, TextHAlignment::CENTER);
    wrapped->setTextColor(kInk);
    wrapped->setPosition(170, 190);
    scene->addChild(wrapped);
    Label* chinese = Label::createWithTTF("欢迎光临小吃咖啡馆", kFont, 26);
    chinese->setTextColor({200, 60, 60, 255});
    chinese->enableOutline({255, 255, 255, 255}, 2);
    chinese->setPosition(170, 90);
    scene->addChild(chinese);
}

// A texture covered with a gradient, with discs erased out of it over a checker ground.
void addErasedTexture(Scene* scene) {
    Sprite* ground = Sprite::createWithTexture(
        detail::checkerTexture(256, 16, {200, 200, 200, 255}, {255, 255, 255, 255}));
    ground->setPosition(560, 140);
    scene->addChild(ground);
    RenderTexture* cover = RenderTexture::create(240, 160);
    // Without a render texture the checker ground stays in the scene, and the cover and its
    // caption are left out.
    if (!cover) return;
    Sprite* paint = Sprite::createWithTexture(
        detail::gradientTexture(240, 160, {140, 80, 40, 255}, {220, 160, 60, 255}));
    // Anchored at its corner, the 240 x 160 gradient starts at the texture's origin and covers it
    // exactly.
    paint->setAnchorPoint({0, 0});
    cover->render(paint);
    DrawNode* brush = DrawNode::create();
    // The disc is centred on the brush's own origin, so moving the node moves the hole and one set
    // of triangles serves all five.
    brush->drawSolidCircle({0, 0}, 22, 0, 30, Color4F(0, 0, 0, 0));
    brush->setBlendFunc(BlendFunc::DISABLE);
    cover->begin();
    for (int i = 0; i < 5; ++i) {
        // Centres run from x = 30 to 210 in steps of 45, with y alternating between 60 and 85. At
        // radius 22 the holes stay inside the texture and never touch.
        brush->setPosition(30.f + 45 * i, 60.f + 25 * static_cast<float>(i % 2));
        cover->render(brush);
    }
    cover->end();
    cover->setPosition(560, 140);
    scene->addChild(cover);
    scene->addChild(text("render texture, erased", 18, {560, 35}));
}

// Digits rasterised one per 24 x 32 cell into a render texture, shown as a character map.
void addDigits(Scene* scene) {
    RenderTexture* map = RenderTexture::create(240, 32);
    if (!map) return;
    map->begin();
    for (int d = 0; d < 10; ++d) {
        char digit[2] = {static_cast<char>('0' + d), 0};
        Label* label = Label::createWithTTF(digit, kFont, 26);
        label->setTextColor({40, 110, 60, 255});
        // The middle of cell d: digit 3 is centred at x = 84, inside its cell from 72 to 96. The
        // labels are drawn into the map only and never join the scene.
        label->setPosition(12.f + 24 * d, 16);
        map->render(label);
    }
    map->end();
    // Cells are counted from '0', so '5' is cell 5, starting at x = 120. The map holds ten cells,
    // none of them for ':' or the space.
    LabelAtlas* score = LabelAtlas::create("2:05 90", map->getTexture(), 24, 32, '0');
    if (!score) return;
    score->setPosition(760, 170);
    scene->addChild(score);
    scene->addChild(text("character-map digits", 18, {850, 145}));
}

}  // namespace

Scene* createRenderDemoScene() {
    // Tested before anything is created, so a null result leaves no half-built scene behind.
    if (!TextureCache::instance().getRenderer()) return nullptr;
    Scene* scene = Scene::create();
    const Size win = Director::instance().getWinSize();
    scene->addChild(LayerColor::create(kCream), -10);
    addTitle(scene, win);
    addTurningAndFlips(scene);
    addCascade(scene);
    addShapes(scene);
    addText(scene);
    addErasedTexture(scene);
    addDigits(scene);
    return scene;
}

}  // namespace engine
