#include "frame/Form.h"

#include "bridge/QuillSDK.h"
#include "bridge/SoundManage.h"
#include "engine/anim/ParticleSystemQuad.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "frame/GameScene.h"
#include "frame/Notifications.h"
#include "frame/QuillUtils.h"
#include "frame/UIManager.h"

using engine::Node;
using engine::ui::Widget;

namespace {
constexpr int kDraggedMarkTag = 1000;

// Seconds for each of the three scale steps in delayShowNode, so a normal reveal takes 0.3 s once
// its delay is over. An unknown speed gets the normal pace.
float showStepTime(int speed) {
    switch (speed) {
        case FORM_SHOW_SPEED_FAST:
            return 0.05f;
        case FORM_SHOW_SPEED_NORMAL:
            return 0.1f;
        case FORM_SHOW_SPEED_SLOW:
            return 0.15f;
        default:
            return 0.1f;
    }
}

bool isContentOrStation(WINDOW_ID id) {
    return id == WINDOW_ID_HALL || id == WINDOW_ID_CLEAN_WINDOW || isStationWindowId(id);
}

// Builds a new 0.3 s action on each call. It ends at scale 1, whatever scale the node had before.
engine::FiniteTimeAction* squash() {
    return engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.3f, 0.7f),
                                     engine::ScaleTo::create(0.1f, 0.7f, 1.3f),
                                     engine::ScaleTo::create(0.1f, 1.0f, 1.0f)});
}
}  // namespace

// Runs before init() and before any derived constructor body, so code reached from createForm sees
// only the Form part of the object.
Form::Form(WINDOW_ID id) : windowId_(id) {
    UIManager::instance()->createForm(id, this);
}

// The derived parts are already destroyed here, so virtual calls made from releaseForm reach
// Form's own versions.
Form::~Form() {
    UIManager::instance()->releaseForm(windowId_, this);
}

bool Form::init() {
    if (!Layer::init()) return false;
    // Read once; a later change of window size does not reach getWindowSize().
    windowSize_ = engine::Director::instance().getWinSize();
    return true;
}

void Form::onEnter() {
    Layer::onEnter();
    // A listener still held from an earlier enter is kept, since a second one would answer the
    // same key twice. The enabled flag is read only here, so setBackKeyEnabled must be called
    // before the form enters.
    if (!backKeyEnabled_ || backKeyListener_) return;
    backKeyListener_ = engine::EventListenerKeyboard::create();
    backKeyListener_->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    // Scene-graph priority: the top-most form is asked first and keeps the key.
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        backKeyListener_.get(), this);
}

void Form::onExit() {
    // The dispatcher may have dropped every listener already (a reset between runs).
    if (backKeyListener_ && backKeyListener_->isRegistered()) {
        engine::Director::instance().getEventDispatcher().removeEventListener(
            backKeyListener_.get());
    }
    // Clearing the pointer lets the next onEnter create a listener again.
    backKeyListener_ = nullptr;
    Layer::onExit();
}

void Form::onKeyReleased(engine::KeyCode key, engine::Event* event) {
    engine::log("Form::onKeyReleased   _ID=%d", windowId_);
    if (key != engine::KeyCode::BACK) return;
    // Stopped before the window is examined, so back is swallowed even by a window that matches no
    // branch below, and forms underneath do not react.
    if (event) event->stopPropagation();
    if (windowId_ == WINDOW_ID_LOADING || windowId_ == WINDOW_ID_HOME) {
        SoundManage::instance()->playSound(RES_SOUND_BACK);
        QuillSDK::instance()->exitAD();
    } else if (isContentOrStation(windowId_)) {
        engine::NotificationCenter::instance().post(ENotify_Finish_GoBackMenu);
    } else if (windowId_ == WINDOW_ID_PHOTO || windowId_ == WINDOW_ID_UNLOCK_ITEM ||
               windowId_ == WINDOW_ID_BUY_SUCCESS) {
        // The base closeForm does nothing, so these windows close only through their own override.
        closeForm({});
    }
}

// ---------------------------------------------------------------- animations

void Form::ButtonAction(Node* node, std::function<void()> callback) {
    if (!node) return;
    // Pressing twice within 0.3 s runs only the second callback, 0.3 s after the second press.
    // This also cancels a pending delayEnableWidget on the same node, so start that delay after
    // the button action, not before.
    node->stopAllActions();
    std::vector<engine::FiniteTimeAction*> steps{squash()};
    if (callback) steps.push_back(engine::CallFunc::create(std::move(callback)));
    node->runAction(engine::Sequence::create(steps));
}

// One cycle lasts 1.3 s, the squash and a second of rest, and repeats until the node's actions are
// stopped.
void Form::RepeatButtonAction(Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create({squash(), engine::DelayTime::create(1.0f)})));
}

void Form::ButtonBreathAction(Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(1.0f, 1.1f), engine::ScaleTo::create(1.0f, 1.0f)})));
}

// Hides the node by scale, not visibility, then pops it in. With a delay of 0.5 and the fast speed
// it reaches 1.3 at 0.55 s, 0.9 at 0.60 s and rests at 1.0 at 0.65 s.
void Form::delayShowNode(Node* node, float delay, int speed, bool breath) {
    if (!node) return;
    node->stopAllActions();
    node->setScale(0);
    const float step = showStepTime(speed);
    std::vector<engine::FiniteTimeAction*> steps{
        engine::DelayTime::create(delay), engine::ScaleTo::create(step, 1.3f),
        engine::ScaleTo::create(step, 0.9f), engine::ScaleTo::create(step, 1.0f)};
    // This must stay the last step: ButtonBreathAction stops all actions of the node, including
    // the sequence that calls it.
    if (breath)
        steps.push_back(engine::CallFunc::create([this, node] { ButtonBreathAction(node); }));
    node->runAction(engine::Sequence::create(steps));
}

void Form::showFormAction(Node* root, const std::string& panelName, const std::string& contentName,
                          float finalScale) {
    (void)panelName;  // looked up by callers' layouts, but only the content animates
    Widget* content = getChildWidgetByName(root, contentName);
    if (!content) return;
    content->setScale(0);
    content->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.1f, 1.05f), engine::ScaleTo::create(0.1f, finalScale)}));
}

// If the content is not found, neither the callback nor the removal happens. With removeSelf false
// the parent is removed, taking this form with it.
void Form::closeFormAction(Node* root, bool removeSelf, const std::string& panelName,
                           const std::string& contentName, std::function<void(Node*)> callback) {
    (void)panelName;
    Widget* content = getChildWidgetByName(root, contentName);
    if (!content) return;
    playCloseAnimation(content, [this, content, removeSelf, callback] {
        engine::RefPtr<Form> self(this);  // the callback may drop the last other reference
        if (callback) callback(content);
        // The parent is looked up only after the callback, so a callback that has already detached
        // the form leaves nothing more to remove.
        if (removeSelf) {
            removeFromParent();
        } else if (Node* parent = getParent()) {
            parent->removeFromParent();
        }
    });
}

// Calls `then` 0.3 s after the start. Without content it returns at once and `then` is not called.
void Form::playCloseAnimation(Node* content, std::function<void()> then) {
    if (!content) return;
    content->setScale(0.8f);
    content->runAction(engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.05f),
                                                 engine::ScaleTo::create(0.2f, 0.0f),
                                                 engine::CallFunc::create([then = std::move(then)] {
                                                     if (then) then();
                                                 })}));
}

// ---------------------------------------------------------------- delays

void Form::delayExecute(Node* node, float delay, std::function<void()> function) {
    delayExecuteWithNode(node, delay, [function = std::move(function)](Node*) {
        if (function) function();
    });
}

void Form::delayExecuteWithNode(Node* node, float delay, std::function<void(Node*)> function) {
    if (!node) return;
    Widget* widget = dynamic_cast<Widget*>(node);
    // A widget ignores touches during the wait, so a second tap cannot queue the function again; a
    // plain node has no touch to switch off.
    if (widget) widget->setTouchEnabled(false);
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay),
         engine::CallFunc::create([node, widget, function = std::move(function)] {
             // Touch returns before the function runs, so the function can switch it off again and
             // have that last.
             if (widget) widget->setTouchEnabled(true);
             if (function) function(node);
         })}));
}

void Form::runAfter(Node* node, float delay, std::function<void()> function) {
    if (!node) return;
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create(std::move(function))}));
}

// Touch is on afterwards even if it was off before the call.
void Form::delayEnableWidget(Widget* widget, float delay) {
    if (!widget) return;
    widget->setTouchEnabled(false);
    widget->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay),
         engine::CallFunc::create([widget] { widget->setTouchEnabled(true); })}));
}

// ---------------------------------------------------------------- home positions

void Form::setHomePosition(Node* node) {
    // Stored in the parent's space as text such as "{120.000000,80.000000}"; writing anything else
    // to the user string loses the home.
    if (node) node->setUserString(quill::QuillUtils::pointToString(node->getPosition()));
}

// Text that does not parse gives {0,0}, so the home must be set before a restore method is used.
engine::Vec2 Form::getHomePosition(const Node* node) {
    return node ? quill::QuillUtils::toPoint(node->getUserString()) : engine::Vec2{};
}

void Form::restoreWidgetPosition(Node* node, float duration) {
    if (!node) return;
    const engine::Vec2 home = getHomePosition(node);
    if (duration > 0) {
        node->runAction(engine::MoveTo::create(duration, home));
    } else {
        node->setPosition(home);
    }
}

// Touch is off only during the flight home; the widget ends up enabled, visible and opaque. With a
// duration of 0 or less all of that is done before the call returns. The last parameter is
// ignored.
void Form::restoreAndDisableWidget(Widget* widget, float duration, float) {
    if (!widget) return;
    widget->setTouchEnabled(false);
    auto settle = [widget] {
        widget->setTouchEnabled(true);
        widget->setVisible(true);
        widget->setOpacity(255);
        widget->removeChildByTag(kDraggedMarkTag);
    };
    if (duration <= 0) {
        widget->setPosition(getHomePosition(widget));
        settle();
        return;
    }
    widget->runAction(
        engine::Sequence::create({engine::MoveTo::create(duration, getHomePosition(widget)),
                                  engine::CallFunc::create(settle)}));
}

// ---------------------------------------------------------------- lookups

void Form::addParticleOnNode(const std::string& plist, Node* node, engine::Vec2 position, int z) {
    if (!node) return;
    engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::create(plist);
    if (!particles) return;
    particles->setAutoRemoveOnFinish(true);
    particles->setPosition(position);
    node->addChild(particles, z);
}

void Form::hideWidgetItem(Node* node) {
    if (!node) return;
    for (const auto& child : node->getChildren()) child->setVisible(false);
}

// Shows the direct children, including any that had been hidden one by one before hideWidgetItem.
void Form::showWidgetItem(Node* node) {
    if (!node) return;
    for (const auto& child : node->getChildren()) child->setVisible(true);
}

void Form::hideSubWidgetByName(Node* root, const std::string& name) {
    if (Widget* w = getChildWidgetByName(root, name)) w->setVisible(false);
}

void Form::showSubWidgetByName(Node* root, const std::string& name) {
    if (Widget* w = getChildWidgetByName(root, name)) w->setVisible(true);
}

// Unlike the widget variants, this also finds a plain node that is not a Widget.
void Form::hideSubNodeByName(Node* root, const std::string& name) {
    if (Node* n = root ? root->getChildByName(name) : nullptr) n->setVisible(false);
}

void Form::showSubNodeByName(Node* root, const std::string& name) {
    if (Node* n = root ? root->getChildByName(name) : nullptr) n->setVisible(true);
}

Widget* Form::getChildWidgetByName(Node* root, const std::string& name) {
    return root ? Widget::seekWidgetByName(root, name) : nullptr;
}

void Form::showOverRunningScene(int z) {
    if (GameScene* cafe = GameScene::running()) {
        cafe->addPopLayer(this, z);
    } else if (engine::Scene* scene = engine::Director::instance().getRunningScene()) {
        scene->addChild(this, z);
    }
}

void Form::setChildText(Node* root, const std::string& name, const std::string& text) {
    if (auto* label = findWidget<engine::ui::Text>(root, name)) label->setString(text);
}

engine::ui::ImageView* Form::ownSizeImage(Widget* widget) {
    auto* image = dynamic_cast<engine::ui::ImageView*>(widget);
    if (image) image->ignoreContentAdaptWithSize(true);
    return image;
}
