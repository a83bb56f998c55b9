// Looking at the game without touching it.
#include "app/autoplay/Sight.h"

#include "app/GameAutomation.h"
#include "data/SaveManage.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/automation/NodeQuery.h"
#include "engine/ui/Widget.h"
#include "frame/GameMenu.h"
#include "frame/GameScene.h"
#include "hall/HallForm.h"
#include "hall/NightSceneForm.h"
#include "hall/RoleArmature.h"

namespace autoplay {
namespace {

engine::Scene* runningScene() {
    return engine::Director::instance().getRunningScene();
}

bool allVisible(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

}  // namespace

int Sight::window() {
    return snack::shownWindow();
}

engine::Node* Sight::visible(const std::string& name) {
    return engine::findFrontMostVisible(runningScene(), name);
}

bool Sight::touchable(const engine::Node* node) {
    if (!node || !allVisible(node)) return false;
    const auto* widget = dynamic_cast<const engine::ui::Widget*>(node);
    return !widget || widget->isTouchEnabled();
}

bool Sight::touchable(const std::string& name) {
    return touchable(visible(name));
}

bool Sight::onScreen(const engine::Node* node) {
    if (!node || !allVisible(node)) return false;
    const engine::Vec2 p = pointOf(node);
    const engine::Size screen = screenPoints();
    return p.x > 0 && p.y > 0 && p.x < screen.width && p.y < screen.height;
}

engine::Vec2 Sight::pointOf(const engine::Node* node) {
    const engine::Vec2 pixels = engine::frameCentreOf(*node);
    const engine::Director& director = engine::Director::instance();
    const engine::Vec2 design = director.convertFrameToDesign(pixels);
    return {design.x, director.getWinSize().height - design.y};
}

engine::Size Sight::sizeOf(const engine::Node* node) {
    const engine::Rect frame = engine::frameRectOf(*node);
    const engine::Director& director = engine::Director::instance();
    const float scale = director.getWinSize().width / director.getFrameSize().width;
    return {frame.size.width * scale, frame.size.height * scale};
}

engine::Size Sight::screenPoints() {
    return engine::Director::instance().getWinSize();
}

bool Sight::underMenu(engine::Vec2 point) {
    GameScene* cafe = GameScene::running();
    engine::Node* menu = cafe ? cafe->getNavForm() : nullptr;
    const engine::Director& director = engine::Director::instance();
    const float top = director.getWinSize().height;
    const engine::Vec2 pixel = director.convertDesignToFrame({point.x, top - point.y});
    bool covered = false;
    engine::forEachVisibleInDrawOrder(menu, [&](engine::Node* node) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(node);
        if (!covered && widget && widget->isTouchEnabled())
            covered = engine::frameRectOf(*node).containsPoint(pixel);
    });
    return covered;
}

engine::Node* Sight::widgetAt(engine::Vec2 point) {
    const engine::Director& director = engine::Director::instance();
    const float top = director.getWinSize().height;
    const engine::Vec2 pixel = director.convertDesignToFrame({point.x, top - point.y});
    engine::Node* front = nullptr;
    engine::forEachVisibleInDrawOrder(runningScene(), [&](engine::Node* node) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(node);
        if (widget && widget->isTouchEnabled() && engine::frameRectOf(*node).containsPoint(pixel))
            front = node;
    });
    return front;
}

HallForm* Sight::hall() {
    GameScene* cafe = GameScene::running();
    return cafe ? dynamic_cast<HallForm*>(cafe->getHallForm()) : nullptr;
}

bool Sight::cafeRunning() {
    return GameScene::running() != nullptr;
}

bool Sight::nightRunning() {
    return dynamic_cast<NightScene*>(runningScene()) != nullptr;
}

std::vector<RoleArmature*> Sight::customers() {
    HallForm* h = hall();
    return h ? h->getCustomers() : std::vector<RoleArmature*>{};
}

engine::Node* Sight::partOf(engine::Node* root, const std::string& name) {
    engine::Node* part = root ? engine::ui::Widget::seekWidgetByName(root, name) : nullptr;
    return part && allVisible(part) ? part : nullptr;
}

int Sight::coins() {
    return SaveManage::instance()->getIntSave(SAVE_ID_INT_COIN, 0);
}

int Sight::day() {
    return SaveManage::instance()->getIntSave(SAVE_ID_INT_GAME_DAYS, 1);
}

int Sight::wantedSnack() {
    const RoleArmature* role = jobCustomer();
    return role ? role->wantedSnack : 0;
}

}  // namespace autoplay
