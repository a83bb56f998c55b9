// The hall's fold-out menu: round buttons that spring out of the menu button with an elastic
// move, a fade and a squash, and fold back into it. Photo and settings stay folded away until
// those screens are in the game.
#include "bridge/SoundManage.h"
#include "data/SaveManage.h"
#include "engine/core/Actions.h"
#include "engine/ui/Widget.h"
#include "frame/GTools.h"
#include "hall/NavMenuForm.h"

using engine::ui::Widget;

namespace {
// Opens and folds the menu by moving its buttons to and from places around Btn_Open. onMenuButton
// is the guarded entry: it ignores taps while menuBusy_ is set, then calls showMenu or hideMenu.
// Both rely on menuItemMoveTo for the movement and on item visibility to tell what is unfolded.
// restoreDefualtStatus folds everything at once without animation. setSoundSwitch keeps the two
// sound buttons, which share one place, in step with the sound state.
constexpr float kMoveTime = 0.5f, kBusyTime = 1.0f, kElasticPeriod = 0.3f;
constexpr float kStep = 115;
constexpr const char* kItems[] = {"Btn_Home", "Btn_Capture", "Btn_Set", "Btn_SoundOn",
                                  "Btn_SoundOff"};

// Takes 0.3 s, shorter than the 0.5 s move, and ends at normal scale, so the item arrives
// undistorted.
engine::FiniteTimeAction* squash() {
    return engine::Sequence::create({engine::ScaleTo::create(0.1f, 1.3f, 0.7f),
                                     engine::ScaleTo::create(0.1f, 0.7f, 1.3f),
                                     engine::ScaleTo::create(0.1f, 1.0f, 1.0f)});
}
}  // namespace

// Starts from wherever the item is now and replaces its running actions, so a reversed move does
// not fight the old one. startOpaque sets the opacity at the start, fadeIn the direction of the
// fade.
void NavMenuForm::menuItemMoveTo(engine::Node* node, engine::Vec2 target, bool startOpaque,
                                 bool fadeIn, bool elasticOut) {
    if (!node) return;
    node->stopAllActions();
    node->setVisible(true);
    node->setOpacity(startOpaque ? 255 : 0);
    auto* move = engine::MoveTo::create(kMoveTime, target);
    engine::FiniteTimeAction* eased =
        elasticOut ? static_cast<engine::FiniteTimeAction*>(
                         engine::EaseElasticOut::create(move, kElasticPeriod))
                   : engine::EaseElasticIn::create(move, kElasticPeriod);
    engine::FiniteTimeAction* fade =
        fadeIn ? static_cast<engine::FiniteTimeAction*>(engine::FadeIn::create(kMoveTime))
               : engine::FadeOut::create(kMoveTime);
    std::vector<engine::FiniteTimeAction*> steps{engine::Spawn::create({fade, eased, squash()})};
    // A faded-out item is also hidden at the end; hideMenu depends on this when it tests which
    // items are visible.
    if (!fadeIn) steps.push_back(engine::Hide::create());
    node->runAction(engine::Sequence::create(steps));
}

void NavMenuForm::showMenu() {
    Widget* open = widget("Btn_Open");
    if (!open) return;
    menuOpen_ = true;
    open->setVisible(false);
    if (Widget* close = widget("Btn_Close")) close->setVisible(true);
    menuBusy_ = true;
    delayExecute(this, kBusyTime, [this] { menuBusy_ = false; });
    const engine::Vec2 p = open->getPosition();
    const bool soundOn = SoundManage::instance()->isSoundOn();
    menuItemMoveTo(widget("Btn_Home"), p + engine::Vec2{kStep, 0}, false, true, true);
    menuItemMoveTo(widget("Btn_SoundOn"), p + engine::Vec2{0, -kStep}, false, soundOn, true);
    menuItemMoveTo(widget("Btn_SoundOff"), p + engine::Vec2{0, -kStep}, false, !soundOn, true);
    if (Widget* set = widget("Btn_Set")) {
        menuItemMoveTo(set, getHomePosition(set) + engine::Vec2{3 * kStep, 0}, false, true, true);
    }
    menuItemMoveTo(widget("Btn_Capture"), p + engine::Vec2{0, -2 * kStep}, true, true, true);
    SaveManage* save = SaveManage::instance();
    save->setBoolSave(SAVE_ID_BOOL_IS_SHOW_MENU_POT, false);
    save->setInt64Save(SAVE_ID_INT_SHOW_MENU_LAST_TIME, GTools::currentMachineTime());
    refresh({});
}

void NavMenuForm::hideMenu() {
    Widget* open = widget("Btn_Open");
    if (!open) return;
    menuOpen_ = false;
    open->setVisible(true);
    if (Widget* close = widget("Btn_Close")) close->setVisible(false);
    menuBusy_ = true;
    delayExecute(this, kBusyTime, [this] { menuBusy_ = false; });
    const engine::Vec2 p = open->getPosition();
    // Hidden items are skipped here and below, since menuItemMoveTo makes its node visible: the
    // unused sound button would flash up while folding.
    if (Widget* set = widget("Btn_Set"); set && set->isVisible()) {
        menuItemMoveTo(set, getHomePosition(set), true, false, false);
    }
    if (Widget* capture = widget("Btn_Capture"); capture && capture->isVisible()) {
        menuItemMoveTo(capture, capture->getPosition(), true, false, false);  // fades in place
    }
    for (const char* name : {"Btn_Home", "Btn_SoundOn", "Btn_SoundOff"}) {
        Widget* item = widget(name);
        if (item && item->isVisible()) menuItemMoveTo(item, p, true, false, false);
    }
}

void NavMenuForm::restoreDefualtStatus() {
    menuOpen_ = false;
    showSubWidgetByName(root_, "Btn_Open");
    hideSubWidgetByName(root_, "Btn_Close");
    for (const char* name : kItems) {
        Widget* item = widget(name);
        if (!item) continue;
        // A move cut short can leave an item squashed and off its place, so the action is stopped
        // before scale and position are put right. Opacity needs no reset, as menuItemMoveTo sets
        // it at the start of a move.
        item->stopAllActions();
        item->setScale(1.0f);
        item->setVisible(false);
        restoreWidgetPosition(item, 0.2f);
    }
}

void NavMenuForm::onMenuButton(Widget* button, bool opening) {
    if (menuBusy_) return;
    delayEnableWidget(button, 0.5f);
    button->setScale(1.0f);
    if (opening) {
        showMenu();
    } else {
        hideMenu();
    }
}

void NavMenuForm::setSoundSwitch(bool on) {
    Widget* onButton = widget("Btn_SoundOn");
    Widget* offButton = widget("Btn_SoundOff");
    // The scene number is set just when sound is being turned on, and before it, as on the title.
    if (on) SoundManage::instance()->setDefaultScene(1);
    SoundManage::instance()->setSoundOn(on);
    if (onButton) {
        onButton->setVisible(on);
        // Visibility alone is not enough: the fold-out fade leaves the unused button at opacity 0,
        // so it would stay unseen after the switch.
        onButton->setOpacity(on ? 255 : 0);
    }
    if (offButton) {
        offButton->setVisible(!on);
        offButton->setOpacity(on ? 0 : 255);
    }
}
