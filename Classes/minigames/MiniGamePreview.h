// A game's preview: its picture and name, and the start button that opens the game.
#pragma once

#include "minigames/MiniUi.h"

namespace engine {
class Scene;
namespace ui {
class Widget;
}
}  // namespace engine

class MiniGamePreview : public mini::MiniLayer {
public:
    static engine::Scene* createScene(int index);
    static MiniGamePreview* create(int index);
    explicit MiniGamePreview(int index) : index_(index) {}
    bool init() override;
    [[nodiscard]] int getGameIndex() const { return index_; }
    [[nodiscard]] const char* typeName() const override { return "MiniGamePreview"; }

    // A new layer of the game with that index; null for an unknown index or a failed build.
    static engine::Node* createGameLayer(int index);

protected:
    void onBackKey() override;

private:
    void buildUi();
    void onStart();

    int index_;
    engine::ui::Widget* root_ = nullptr;
};
