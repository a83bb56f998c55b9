/*
 * Gives scenes and layers the director's window size at init, through one helper that both init
 * methods share; neither can fail.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace engine {

namespace {
void fillWindow(Node& node) {
    node.setIgnoreAnchorPointForPosition(true);
    node.setAnchorPoint({0.5f, 0.5f});
    node.setContentSize(Director::instance().getWinSize());
}
}  // namespace

bool Scene::init() {
    fillWindow(*this);
    return true;
}

bool Layer::init() {
    fillWindow(*this);
    return true;
}

}  // namespace engine
