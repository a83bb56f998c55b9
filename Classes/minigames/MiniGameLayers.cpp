// Which layer each game index builds.
#include "minigames/MiniGamePreview.h"
#include "minigames/MiniGameTable.h"

engine::Node* MiniGamePreview::createGameLayer(int index) {
    switch (index) {
        default:
            return nullptr;
    }
}
