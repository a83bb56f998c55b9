// Twinkles over the cleaned glass: a fixed scatter (the same every time, so it reads as a
// designed flourish rather than noise), each star popping up, turning and fading in turn.
#include "hall/CleanWindowSparkles.h"

#include "engine/core/Actions.h"
#include "engine/render/Sprite.h"

namespace snack {
namespace {
constexpr const char* kSparkle = "imgs/cleanwindow/sparkle.png";
// Places in the area as shares of its width and height, with each star's size.
constexpr float kScatter[][3] = {{0.18f, 0.72f, 1.0f}, {0.42f, 0.35f, 0.7f}, {0.63f, 0.8f, 0.85f},
                                 {0.85f, 0.45f, 1.1f}, {0.3f, 0.15f, 0.6f},  {0.75f, 0.12f, 0.75f}};
constexpr float kStagger = 0.08f;
}  // namespace

void twinkleOverGlass(engine::Node* parent, const engine::Rect& area, int z) {
    if (!parent) return;
    int i = 0;
    for (const auto& [sx, sy, size] : kScatter) {
        engine::Sprite* star = engine::Sprite::create(kSparkle);
        if (!star) return;
        star->setTag(kCleanWindowSparkleTag);
        star->setPosition(area.origin.x + sx * area.size.width,
                          area.origin.y + sy * area.size.height);
        star->setScale(0);
        star->runAction(
            engine::Sequence::create({engine::DelayTime::create(kStagger * static_cast<float>(i++)),
                                      engine::Spawn::create({engine::ScaleTo::create(0.25f, size),
                                                             engine::RotateBy::create(0.6f, 90)}),
                                      engine::Spawn::create({engine::ScaleTo::create(0.35f, 0),
                                                             engine::FadeOut::create(0.35f)}),
                                      engine::RemoveSelf::create()}));
        parent->addChild(star, z);
    }
}

}  // namespace snack
