// Which layer each game index builds.
#include "minigames/MiniFindCatScene.h"
#include "minigames/MiniFishingScene.h"
#include "minigames/MiniGamePreview.h"
#include "minigames/MiniGameTable.h"
#include "minigames/MiniHitMouseScene.h"

// Builds the layer for a game index, which the preview's start button then wraps in a scene. An
// index without a case gives null, and the preview stays on stage.
engine::Node* MiniGamePreview::createGameLayer(int index) {
    switch (index) {
        case kMiniGameHitMouse:
            return MiniHitMouseScene::create();
        case kMiniGameFindCat:
            return MiniFindCatScene::create();
        case kMiniGameFishing:
            return MiniFishingScene::create();
        default:
            return nullptr;
    }
}
