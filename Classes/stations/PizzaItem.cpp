// The pizza being made: crust picture by the baked flag, toppings, the cheese layer, and the
// cover over the sauce, kept in a render texture so that brush strokes can erase it for real
// and what is left of it can be counted.
#include "stations/PizzaItem.h"

#include <string>

#include "engine/core/ActionsAppearance.h"
#include "engine/core/ActionsFlow.h"
#include "engine/render/Image.h"
#include "frame/GTools.h"
#include "stations/SnackViewParts.h"

namespace {
constexpr const char* kLayout = "ui/Node_Pizza.csb";
constexpr const char* kCrust[2] = {"imgs/snacks/pizza/bing_sheng.png",
                                   "imgs/snacks/pizza/bing_shou.png"};
constexpr unsigned kBrushSegments = 30;
}  // namespace

PizzaItem::~PizzaItem() = default;

bool PizzaItem::init() {
    if (!Widget::init()) return false;
    root_ = snack::loadViewLayout(this, kLayout);
    if (!root_) return false;
    panelItem_ = snack::findNodeByName(root_, "Panel_Item");
    panelSauce_ = snack::findNodeByName(root_, "Panel_Sauce");
    panelCheese_ = snack::findNodeByName(root_, "Panel_Cheese");
    bing_ = snack::findImageByName(root_, "Img_Bing");
    // Besides the layout, the cover is the one part init insists on, because freshRender and
    // checkFinishSauce use it without null checks.
    if (!buildSauceCover()) return false;
    buildBrush();
    fresh();
    return true;
}

// Draws the layout's sauce sprite once into a texture of the same size and puts that texture in
// the sprite's place. From then on the cover is a set of pixels that strokes can change for good.
bool PizzaItem::buildSauceCover() {
    sauceSprite_ = dynamic_cast<engine::Sprite*>(snack::findNodeByName(panelItem_, "Sprite_Sauce"));
    if (!sauceSprite_ || !panelSauce_) return false;
    const engine::Size size = sauceSprite_->getContentSize();
    // The sprite leaves the layout but lives on through the reference in sauceSprite_, which the
    // drawing below needs.
    sauceSprite_->removeFromParent();
    // With its corner at the origin the picture fills the texture exactly; anchored at its centre,
    // just a quarter would fall inside.
    sauceSprite_->setAnchorPoint({0, 0});
    sauceSprite_->setPosition(0, 0);
    sauceRender_ =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!sauceRender_) return false;
    sauceRender_->begin();
    sauceRender_->render(sauceSprite_.get());
    sauceRender_->end();
    const engine::Size panel = panelSauce_->getContentSize();
    sauceRender_->setAnchorPoint({0.5f, 0.5f});
    sauceRender_->setPosition(panel.width * 0.5f * panelSauce_->getScaleX(),
                              panel.height * 0.5f * panelSauce_->getScaleY());
    panelSauce_->addChild(sauceRender_.get());
    return true;
}

void PizzaItem::buildBrush() {
    brush_ = engine::DrawNode::create();
    // Alpha 0 is the point of this colour: the disc, 60 points across, writes transparency into
    // the cover.
    brush_->drawSolidCircle({0, 0}, kBrushRadius, 0, kBrushSegments, engine::Color4F(0, 0, 0, 0));
    // Copying the transparent disc over the cover, instead of blending it, is what erases.
    brush_->setBlendFunc({engine::BlendFactor::ONE, engine::BlendFactor::ZERO});
}

void PizzaItem::setItem(const PizzaData& data) {
    data_ = data;
    fresh();
}

void PizzaItem::fresh() {
    if (bing_) bing_->loadTexture(kCrust[baked_ ? 1 : 0]);
    // The panel holds the cover, not the sauce, so it is hidden when the sauce is there.
    if (panelSauce_) panelSauce_->setVisible(!hasSauce_);
    snack::fillPizzaToppings(panelItem_, data_);
    if (panelCheese_) panelCheese_->setVisible(coverCheese_);
}

void PizzaItem::freshRender(engine::Vec2 worldPoint) {
    engine::Sprite* shown = sauceRender_->getSprite();
    // The brush is drawn inside the texture, so the world point is first turned into the
    // coordinates of the sprite that shows it.
    brush_->setPosition(shown->convertToNodeSpace(worldPoint));
    // The texture is not cleared before drawing, so strokes add up and checkFinishSauce can
    // measure their sum.
    sauceRender_->begin();
    sauceRender_->render(brush_.get());
    sauceRender_->end();
}

// Reads the texture back and counts the pixels that are not fully transparent. For a 200 x 200
// cover the share is taken of 40000: 4000 left is exactly 0.1 and not yet done, 3999 is. The whole
// image is visited on each call, so the cost grows with the cover's area.
bool PizzaItem::checkFinishSauce() {
    const std::unique_ptr<engine::Image> image = sauceRender_->newImage();
    if (!image || image->empty()) return false;
    const int w = image->getWidth(), h = image->getHeight();
    long left = 0;
    for (int x = 0; x < w; ++x) {
        // Rows are numbered from h down to 1, not from 0, which still gives w * h samples,
        // matching the divisor below.
        for (int y = h; y >= 1; --y) {
            const engine::Vec2 at{static_cast<float>(x), static_cast<float>(y)};
            if (GTools::getSpriteColor4BByPixel(*image, at).a != 0) ++left;
        }
    }
    if (static_cast<float>(left) / static_cast<float>(w * h) >= kCoverLeftToFinish) return false;
    // This hides the panel without touching hasSauce_. A later fresh() shows the cover again
    // unless the caller has used setHasSauce(true).
    panelSauce_->setVisible(false);
    return true;
}

void PizzaItem::playAddCheese() {
    coverCheese_ = true;
    if (!panelCheese_) return;
    panelCheese_->setVisible(true);
    int i = 0;
    for (const auto& piece : panelCheese_->getChildren()) {
        // Pieces start invisible, or those still waiting for their turn would show at full
        // strength.
        piece->setOpacity(0);
        // The delay grows by 0.35 s a piece: 0, 0.35, 0.7 and so on. A fade lasts 0.5 s, so
        // neighbouring fades overlap.
        piece->runAction(engine::Sequence::create(engine::DelayTime::create(kCheeseStagger * i++),
                                                  engine::FadeIn::create(kCheeseFade)));
    }
}
