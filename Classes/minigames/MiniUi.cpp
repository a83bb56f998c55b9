// The package's layout helpers and the key and touch listening of its layers.
#include "minigames/MiniUi.h"

#include "engine/anim/LayoutReader.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"
#include "minigames/MiniGTools.h"

namespace mini {

using engine::ui::Widget;

// Gives the package's screens layout helpers that accept null nodes, and a layer base that manages
// its own input listeners. Measurements are taken against the director's window size at the moment
// of each call. MiniLayer keeps its wishes, keyboard_ and wantsTouches_, apart from the listeners:
// onEnter turns the wishes into registered listeners and onExit drops those listeners. The wishes
// outlast onExit, so a layer that enters again listens again.
engine::Size winSize() {
    return engine::Director::instance().getWinSize();
}

Widget* widget(engine::Node* root, const std::string& name) {
    return root ? Widget::seekWidgetByName(root, name) : nullptr;
}

Widget* loadLayout(const std::string& path) {
    // The cast gives null both for a layout that could not be made and for one whose root is no
    // widget, so callers have one case to check.
    auto* root = dynamic_cast<Widget*>(engine::LayoutReader::createNode(path));
    if (root) root->setContentSize(winSize());
    return root;
}

void coverWindow(engine::Node* node) {
    if (!node) return;
    const engine::Size size = node->getContentSize();
    // A node without a size would lead to a division by zero below, so it keeps its scale.
    if (size.width <= 0 || size.height <= 0) return;
    const engine::Size win = winSize();
    // The two factors are independent, so the picture may be stretched: 960 x 640 in a 1280 x 640
    // window gets 1.33 and 1.
    node->setScale(win.width / size.width, win.height / size.height);
}

void toTopEdge(engine::Node* node) {
    if (!node) return;
    // The scaled height counts, so set the scale first and call this afterwards.
    const float height = node->getContentSize().height * node->getScaleY();
    const float anchorY = node->getAnchorPoint().y;
    // With a window 640 high, a node 100 high and an anchor of 0.5, y becomes 640 - 50 = 590.
    node->setPositionY(winSize().height - height * (1 - anchorY));
}

void toRightEdge(engine::Node* node, float margin) {
    if (!node) return;
    // Half the unscaled width is right for a node with a centred anchor and scale 1: width 100 and
    // margin 10 in a 960 window give x = 900.
    node->setPositionX(winSize().width - node->getContentSize().width / 2 - margin);
}

void toMiddleAcross(engine::Node* node) {
    if (node) node->setPositionX(winSize().width / 2);
}

void sizeToTexture(Widget* target, const char* chinese) {
    if (!target) return;
    const bool swap = chinese && MiniGTools::isChinese();
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(target)) {
        if (swap) image->loadTexture(chinese);
    } else if (auto* button = dynamic_cast<engine::ui::Button*>(target)) {
        if (swap) button->loadTextureNormal(chinese);
    }
    // Applies even when no picture was swapped, so the layout's own texture sets the size too.
    target->ignoreContentAdaptWithSize(true);
}

void setLabel(Widget* label, const std::string& text) {
    if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(label)) {
        atlas->setString(text);
    } else if (auto* plain = dynamic_cast<engine::ui::Text*>(label)) {
        plain->setString(text);
    }
}

engine::Scene* sceneWith(engine::Node* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (scene && layer) scene->addChild(layer);
    return scene;
}

void onRelease(Widget* target, std::function<void()> callback) {
    if (!target) return;
    target->setTouchEnabled(true);
    target->addTouchEventListener(
        [callback = std::move(callback)](engine::Ref*, Widget::TouchEventType type) {
            // A cancelled touch does nothing. The callback must not be empty, since calling an
            // empty std::function throws.
            if (type == Widget::TouchEventType::ENDED) callback();
        });
}

// ---------------------------------------------------------------- MiniLayer

void MiniLayer::onEnter() {
    engine::Layer::onEnter();
    // Has to follow the base onEnter, because setKeyboardEnabled creates no listener while
    // isRunning() is false.
    setKeyboardEnabled(keyboard_);
    // listenToTouches only sets the wish, so it must be called before the layer enters; a later
    // call waits for the next entry.
    if (wantsTouches_ && !touches_) {
        touches_ = engine::EventListenerTouchOneByOne::create();
        touches_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
            return onTouchStart(touch);
        };
        engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
            touches_.get(), this);
    }
}

void MiniLayer::onExit() {
    auto& events = engine::Director::instance().getEventDispatcher();
    for (engine::EventListener* listener : {static_cast<engine::EventListener*>(keys_.get()),
                                            static_cast<engine::EventListener*>(touches_.get())}) {
        if (listener && listener->isRegistered()) events.removeEventListener(listener);
    }
    // Both pointers must be cleared: onEnter and setKeyboardEnabled create a listener only where
    // none is held.
    keys_ = nullptr;
    touches_ = nullptr;
    engine::Layer::onExit();
}

void MiniLayer::setKeyboardEnabled(bool enabled) {
    keyboard_ = enabled;
    auto& events = engine::Director::instance().getEventDispatcher();
    if (!enabled) {
        if (keys_ && keys_->isRegistered()) events.removeEventListener(keys_.get());
        keys_ = nullptr;
        return;
    }
    // Before the layer runs only the wish is stored, and onEnter calls again to act on it. A
    // listener already held is kept, so repeated calls do not register a second one.
    if (keys_ || !isRunning()) return;
    keys_ = engine::EventListenerKeyboard::create();
    keys_->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        if (key != engine::KeyCode::BACK) return;
        // Keeps the same key release from also reaching listeners further down the line.
        if (event) event->stopPropagation();
        onBackKey();
    };
    events.addEventListenerWithSceneGraphPriority(keys_.get(), this);
}

}  // namespace mini
