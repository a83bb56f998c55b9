// Menus: the touch listener that selects and activates the items under the finger.
#include "engine/ui/Menu.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"

namespace engine::ui {

Menu* Menu::createWithItem(MenuItem* item) {
    return createWithArray({item});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    Menu* menu = create();
    if (!menu) return nullptr;
    for (MenuItem* item : items) {
        // Null entries are skipped, so createWithItem(nullptr) gives an empty menu.
        if (item) menu->addItem(item);
    }
    return menu;
}

Menu::Menu() = default;

Menu::~Menu() = default;

bool Menu::init() {
    if (!Layer::init()) return false;
    const Size window = Director::instance().getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(window.width / 2, window.height / 2);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event*) { return touchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { touchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { touchEnded(t, true); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { touchEnded(t, false); };
    return true;
}

// Clean-up drops the listener; a menu added again registers it afresh.
void Menu::onEnter() {
    Layer::onEnter();
    if (!listener_->isRegistered()) {
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
            listener_.get(), this);
    }
}

// A finger held while the menu leaves the scene is forgotten: its end will not come here.
void Menu::onExit() {
    Layer::onExit();
    tracking_ = false;
    if (selected_) selected_->unselected();
    selected_ = nullptr;
}

// Children are asked front-most first: last drawn, first hit.
MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    // rect() is in the item's parent's space, which is this menu's, so the point is converted once
    // for all the children.
    const Vec2 local = convertToNodeSpace(worldPoint);
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        // A hidden or disabled item does not block the search: one behind it at the same point can
        // still be hit.
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    // One finger at a time: a second one is refused while the first is tracked.
    if (!enabled_ || tracking_) return false;
    // itemAt walks the children from last to first, so they must be in drawing order before the
    // hit test.
    sortAllChildren();
    selected_ = itemAt(touch->getLocation());
    if (!selected_) return false;
    tracking_ = true;
    selected_->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (!tracking_) return;
    MenuItem* under = itemAt(touch->getLocation());
    // Covers the finger staying on one item and staying off all of them, so selected() is not
    // repeated on each move.
    if (under == selected_.get()) return;
    if (selected_) selected_->unselected();
    // Null when the finger has slid off; tracking goes on, so it may still slide onto this or
    // another item.
    selected_ = under;
    if (selected_) selected_->selected();
}

void Menu::touchEnded(Touch* /*touch*/, bool activate) {
    if (!tracking_) return;
    tracking_ = false;
    // The state is cleared before the item is told anything, and the local reference keeps the
    // item alive. A callback that takes the menu out of the scene then finds nothing selected in
    // onExit.
    const RefPtr<MenuItem> item = selected_;
    selected_ = nullptr;
    if (!item) return;
    item->unselected();
    if (activate) item->activate();
}

}  // namespace engine::ui
