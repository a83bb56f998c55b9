// The pizza being made at both pizza stations: the crust (raw or baked), the toppings, the
// cheese layer, and the plain-dough cover over the sauce that the sauce brush wipes away.
#pragma once

#include "data/Player.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"

class PizzaItem : public engine::ui::Widget {
public:
    // The brush clears a disc of this radius with every stamp.
    static constexpr float kBrushRadius = 30;
    // The sauce is done once less than this share of the cover is left.
    static constexpr float kCoverLeftToFinish = 0.1f;
    static constexpr float kCheeseStagger = 0.35f;
    static constexpr float kCheeseFade = 0.5f;

    static PizzaItem* create() { return engine::createAutoreleased<PizzaItem>(); }
    bool init() override;
    ~PizzaItem() override;

    void setItem(const PizzaData& data);
    [[nodiscard]] const PizzaData& getItem() const { return data_; }
    void fresh();
    // Clears one disc of the cover around a world point.
    void freshRender(engine::Vec2 worldPoint);
    // True (and the cover hidden) once less than a tenth of the cover is left.
    bool checkFinishSauce();
    // The world middle of the `sweep`-sized patch (world points) that hides the most sauce
    // still, where a brush should go next; the cover's middle when it cannot be read.
    [[nodiscard]] engine::Vec2 mostCoveredSpot(engine::Size sweep) const;
    void playAddCheese();

    [[nodiscard]] virtual bool getHasSauce() const { return hasSauce_; }
    virtual void setHasSauce(bool has) { hasSauce_ = has; }
    [[nodiscard]] virtual bool getIsCoverCheese() const { return coverCheese_; }
    virtual void setIsCoverCheese(bool covered) { coverCheese_ = covered; }
    [[nodiscard]] virtual bool getIsBaked() const { return baked_; }
    virtual void setIsBaked(bool baked) { baked_ = baked; }

    [[nodiscard]] engine::RenderTexture* getSauceRender() const { return sauceRender_.get(); }
    [[nodiscard]] engine::Node* getRootNode() const { return root_; }
    [[nodiscard]] const char* typeName() const override { return "PizzaItem"; }

private:
    bool buildSauceCover();
    void buildBrush();

    PizzaData data_;
    bool hasSauce_ = false;
    bool coverCheese_ = false;
    bool baked_ = false;
    engine::Node* root_ = nullptr;
    engine::Node* panelItem_ = nullptr;
    engine::Node* panelSauce_ = nullptr;
    engine::Node* panelCheese_ = nullptr;
    engine::ui::ImageView* bing_ = nullptr;
    engine::RefPtr<engine::Sprite> sauceSprite_;
    engine::RefPtr<engine::RenderTexture> sauceRender_;
    engine::RefPtr<engine::DrawNode> brush_;
};
