// The game list, and the way into the package: the loading screen, then this list of the three
// games; a game opens its preview, the close button leaves the package.
#pragma once

#include "minigames/MiniUi.h"

namespace engine {
class Scene;
namespace ui {
class Widget;
}
}  // namespace engine

inline constexpr const char* kSaveKeyMiniGameRun = "HAS_RUN_MINIGAME";

class MiniGame : public mini::MiniLayer {
public:
    // The loading screen's scene; `fromHost` (entering from the host) also forgets that a game
    // was started.
    static engine::Scene* loadMiniGame(bool fromHost);
    static engine::Scene* createScene();
    static MiniGame* create();
    bool init() override;
    [[nodiscard]] const char* typeName() const override { return "MiniGame"; }

protected:
    void onBackKey() override;

private:
    void buildUi();
    void buildList();
    void setUpItem(engine::ui::Widget* item, int index);
    void onClose();
    void leave();

    engine::ui::Widget* root_ = nullptr;
    bool left_ = false;
};
