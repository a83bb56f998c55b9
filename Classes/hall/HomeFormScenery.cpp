// The title's moving picture: the café front, its door opening now and then, the cover with the
// bunting, the logo popping in and the start sign dropping onto its place.
#include "bridge/SoundManage.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Actions.h"
#include "frame/GTools.h"
#include "frame/ScreenMetrics.h"
#include "hall/HomeForm.h"

namespace {
// Builds the title's animated picture from skeletons and times their entrances. addScenery creates
// the pieces back to front and hands the logo and start sign to their own methods. A skeleton that
// cannot be created is skipped, and the others still appear. The delayed steps reach the pieces
// through member pointers, so those must stay valid while the steps are pending.
constexpr float kDoorShut = 8.0f, kDoorOpen = 2.0f;
constexpr float kCoverDelay = 0.5f, kLogoDelay = 0.5f, kLogoLoopAt = 1.5f;
constexpr float kLogoHeight = 0.8f;
constexpr int kZCover = 1, kZLogo = 1, kZStart = 2;

// The name serves as both folder and file: "door" gives skeleton/home/door/door.json and
// door.atlas. Callers must test the result for null.
engine::SkeletonAnimation* skeleton(const char* name) {
    const std::string base = std::string("skeleton/home/") + name + "/" + name;
    return engine::SkeletonAnimation::createWithFile(base + ".json", base + ".atlas", 1.0f);
}

// Grows with the window's width and keeps its proportions.
void fitWidth(engine::Node* node) {
    GTools::layoutScaleX(node);
    // The width must be fitted first, since its scale is copied: a horizontal scale of 1.2 gives
    // 1.2 vertically too.
    node->setScaleY(node->getScaleX());
}
}  // namespace

void HomeForm::addScenery(engine::Node* panel) {
    if ((background_ = skeleton("beijing"))) {
        fitWidth(background_);
        background_->setAnimation(0, "animation", true);
        panel->addChild(background_);
    }
    if ((door_ = skeleton("door"))) {
        fitWidth(door_);
        door_->setAnimation(0, "close_door_tand", false);
        panel->addChild(door_);
        // Called after door_ is set and added, because loopDoor uses the pointer unchecked.
        loopDoor();
    }
    if ((cover_ = skeleton("fengmian"))) {
        cover_->setPosition(0, 0);
        fitWidth(cover_);
        panel->addChild(cover_, kZCover);
        delayExecute(cover_, kCoverDelay, [this] { cover_->setAnimation(0, "animation", true); });
    }
    addLogo(panel);
    addStartSign(panel);
}

void HomeForm::loopDoor() {
    auto open = [this] {
        door_->setAnimation(0, "open_door", false);
        door_->addAnimation(0, "open_door_tand", false);
    };
    auto close = [this] {
        door_->setAnimation(0, "close_door", false);
        door_->addAnimation(0, "close_door_tand", false);
    };
    // The round begins with a wait, so the door keeps its closed pose for 8 s, opens, and gets the
    // closing animation 2 s later. Both animations queue a standing pose behind the movement.
    door_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(kDoorShut), engine::CallFunc::create(open),
         engine::DelayTime::create(kDoorOpen), engine::CallFunc::create(close)})));
}

void HomeForm::addLogo(engine::Node* panel) {
    if (!(logo_ = skeleton("logo"))) return;
    const engine::Size window = getWindowSize();
    logo_->setPosition(window.width / 2, window.height * kLogoHeight);
    logo_->setVisible(false);
    panel->addChild(logo_, kZLogo);
    // Both delays count from this call: the logo appears with its sound at 0.5 s and changes to
    // its looping animation at 1.5 s, one second later.
    delayExecute(logo_, kLogoDelay, [this] {
        logo_->setVisible(true);
        logo_->setAnimation(0, "chuxian", false);
        SoundManage::instance()->playSound(kSoundLogo);
    });
    delayExecute(logo_, kLogoLoopAt, [this] { logo_->setAnimation(0, "xunhuan", true); });
}

void HomeForm::addStartSign(engine::Node* panel) {
    engine::ui::Widget* area = widget("Panel_2");
    if (!area) return;
    area->addTouchEventListener(
        [this](engine::Ref*, engine::ui::Widget::TouchEventType type) { onStartTouch(type); });
    area->setTouchEnabled(false);
    // The area is centred before its position is read for the sign below; in the other order the
    // picture and the touch area would part.
    area->setPositionX(getWindowSize().width / 2);
    if ((startSign_ = skeleton("start"))) {
        startSign_->setAnimation(0, "chuxian", false);
        startSign_->setPosition(area->getPosition());
        panel->addChild(startSign_, kZStart);
    }
    // The sign must have landed before it can be tapped.
    delayExecute(this, kStartDelay, [this, area] {
        // Without the sign's skeleton the area still becomes touchable, so the game can be
        // started.
        if (startSign_) startSign_->setAnimation(0, "xunhuan", true);
        area->setTouchEnabled(true);
    });
}
