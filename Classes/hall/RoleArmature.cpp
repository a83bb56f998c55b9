// A café customer: building the character with its bubbles, the bubbles and the three taps.
#include "hall/RoleArmature.h"

#include <unordered_map>

#include "Entity/RoleList.h"
#include "data/Player.h"
#include "engine/anim/LayoutReader.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/anim/Timeline.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/ImageView.h"
#include "frame/Notifications.h"
#include "hall/RoleBubbles.h"
#include "hall/RoleRoutes.h"

namespace {
constexpr const char* kDialogLayout = "ui/UI_Role_Dialog.csb";
// The order and check-out bubbles sit at face height, this far under the bubble anchor.
constexpr float kFaceDrop = 100;

using TouchType = engine::ui::Widget::TouchEventType;

// Every living customer by its id; a customer leaves it when it is destroyed.
std::unordered_map<int, RoleArmature*>& livingCustomers() {
    static std::unordered_map<int, RoleArmature*> customers;
    return customers;
}
int nextCustomerId = 1;
}  // namespace

RoleArmature::RoleArmature() : customerId_(nextCustomerId++) {
    livingCustomers()[customerId_] = this;
}

RoleArmature::~RoleArmature() {
    livingCustomers().erase(customerId_);
}

RoleArmature* RoleArmature::findCustomer(int customerId) {
    const auto found = livingCustomers().find(customerId);
    return found == livingCustomers().end() ? nullptr : found->second;
}

RoleArmature* jobCustomer() {
    return RoleArmature::findCustomer(Player::getInstance()->customerId);
}

// The character keeps the role pointer rather than a copy, so the record has to outlive it. The
// result is autoreleased: the caller must add it to a parent or retain it to keep it.
RoleArmature* RoleArmature::create(const Role* role, float scale) {
    if (!role) return nullptr;
    std::string fault;
    // Every customer of one kind shares its skeleton; the hall's size is the node's scale, so
    // the bubbles and the touch panel shrink with the body.
    auto resource = engine::SkeletonCache::instance().get(role->json, role->atlas, 1, fault);
    if (!resource) {
        engine::log("RoleArmature: role %d: %s", role->id, fault.c_str());
        return nullptr;
    }
    return engine::createAutoreleased<RoleArmature>(std::move(resource), role, scale);
}

// The order matters: role is set before loopAction and buildDialog, which both read it. baseScale
// is kept apart from the node's scale because later steps multiply it by a facing factor and need
// the unflipped size.
bool RoleArmature::init(std::shared_ptr<const engine::SkeletonResource> resource, const Role* r,
                        float scale) {
    if (!SkeletonAnimation::init(std::move(resource)) || !r) return false;
    role = r;
    baseScale = scale;
    setScale(baseScale);
    loopAction(ROLE_ACTION_IDLE);
    return buildDialog();
}

bool RoleArmature::buildDialog() {
    engine::Node* dialog = engine::LayoutReader::createNode(kDialogLayout);
    if (!dialog) return false;
    // Shifts the bubbles and touch panel left by half the role's width, so a role 200 wide gets x
    // = -100 and a panel starting at the dialog's origin is centred on the character.
    dialog->setPositionX(-0.5f * role->size.width);
    addChild(dialog, 1);
    using engine::ui::Widget;
    panelRole = Widget::seekWidgetByName(dialog, "Panel_Role");
    imageDialog = Widget::seekWidgetByName(dialog, "Image_Dialog");
    imageTip = Widget::seekWidgetByName(dialog, "Image_Tip");
    imageCheckout = Widget::seekWidgetByName(dialog, "Image_Checkout");
    fileNodeRate = Widget::seekNodeByName(dialog, "FileNode_Rate");
    // All five parts are required. placeDialog and later methods use them without checking, so a
    // layout lacking one makes init fail here.
    if (!panelRole || !imageDialog || !imageTip || !imageCheckout || !fileNodeRate) return false;
    placeDialog();
    hideDialog();
    return true;
}

// Sizes and places the parts by the role's touch size and bubble anchor, and wires the taps.
void RoleArmature::placeDialog() {
    const engine::Vec2 cloth = role->clothPos;
    // Shared by the body panel and the order bubble, so a tap on either takes the same path and
    // the same seated check.
    auto body = [this](engine::Ref* s, TouchType t) { onTouchBody(s, t); };
    panelRole->setContentSize(role->size);
    panelRole->setTouchEnabled(true);
    panelRole->addTouchEventListener(body);
    imageDialog->setPosition(cloth.x, cloth.y - kFaceDrop);
    imageDialog->addTouchEventListener(body);
    imageTip->setPosition(cloth);
    imageTip->addTouchEventListener([this](engine::Ref* s, TouchType t) { onTouchTip(s, t); });
    imageCheckout->setPosition(cloth.x, cloth.y - kFaceDrop);
    imageCheckout->addTouchEventListener(
        [this](engine::Ref* s, TouchType t) { onTouchCheckout(s, t); });
    fileNodeRate->setPosition(cloth);  // the board clears the head, standing or seated
    fileNodeRate->setVisible(false);
}

// Looks the action up by role id and action id together. The result may be null, which callers
// check.
const RoleAction* RoleArmature::actionOf(int actionId) const {
    return RoleActionList::getInstance()->getRoleActionByID(role->id, actionId);
}

// An action the role doesn't have leaves the running animation and curAction as they were.
// curAction records what is looping, so that showDialog can play it out once.
void RoleArmature::loopAction(int actionId) {
    const RoleAction* action = actionOf(actionId);
    if (!action) return;
    setAnimation(0, action->actionName, true);
    curAction = action;
}

// Kind 1 shows the tip bubble and leads to the idle pose; any other value shows the order bubble
// and leads to sitting. Only the other one of these two bubbles is hidden; the check-out bubble is
// left alone.
void RoleArmature::showDialog(int kind) {
    const bool tip = kind == 1;
    engine::ui::Widget* shown = tip ? imageTip : imageDialog;
    (tip ? imageDialog : imageTip)->setVisible(false);
    const RoleAction* next = actionOf(tip ? ROLE_ACTION_IDLE : ROLE_ACTION_SIT);
    // One more pass of what it was doing, so that it settles into the new pose.
    if (curAction) setAnimation(0, curAction->actionName, false);
    if (next) {
        // Queued on the same track, so the loop starts after the single pass set above ends. With
        // setAnimation here, that pass would be cut off at once.
        addAnimation(0, next->actionName, true);
        curAction = next;
    }
    engine::NotificationCenter::instance().post(ENotify_ShowRoleGuid);
    // The picture is chosen before the bubble pulses, so it doesn't appear with an earlier snack.
    if (!tip) showWantedSnack();
    role_bubbles::pulse(shown);
}

void RoleArmature::showWantedSnack() {
    const Snacks* snack = RoleRoutes::table().getSnacksByID(wantedSnack);
    auto* icon = dynamic_cast<engine::ui::ImageView*>(
        engine::ui::Widget::seekWidgetByName(imageDialog, "Image_Snack"));
    if (!icon) return;
    // An unknown snack id hides the icon instead of leaving the previous picture; a known one
    // shows it again.
    icon->setVisible(snack != nullptr);
    if (snack) icon->loadTexture(snack->icon);
}

void RoleArmature::hideDialog() {
    role_bubbles::hide(imageDialog);
    role_bubbles::hide(imageTip);
    role_bubbles::hide(imageCheckout);
}

// Taps count only while the customer is seated. The squash from the press is undone before the
// callback runs, so the hall gets the widget at its normal size.
void RoleArmature::onTouchBody(engine::Ref* sender, TouchType type) {
    if (roleStatus != ROLE_STATUS_SEATED) return;
    auto* touched = dynamic_cast<engine::Node*>(sender);
    if (type == TouchType::BEGAN) {
        role_bubbles::squash(touched);
    } else if (type == TouchType::ENDED) {
        if (touched) touched->setScale(1.0f);
        if (touchCallback) touchCallback(this, TouchType::ENDED);
    }
}

// Sends a waiting customer on from the bar. Clearing arrivedAtBar makes this work once per wait,
// as a second tap stops at the first line. State and step are already updated when tipCallback
// runs, so the hall sees a customer under way.
void RoleArmature::onTouchTip(engine::Ref* sender, TouchType type) {
    if (!arrivedAtBar) return;
    auto* touched = dynamic_cast<engine::Node*>(sender);
    if (type == TouchType::BEGAN) {
        role_bubbles::squash(touched);
        return;
    }
    if (type != TouchType::ENDED) return;
    // Lines step up with the bar before moving past it: with the bar at index 3, step becomes 3,
    // the facing is taken from 3, and the increment below makes doAction carry on from 4. A
    // negative result leaves step as it was.
    if (const int bar = firstBarStep(); bar >= 0) step = bar;
    // Multiplying by baseScale keeps the hall size while turning: at 0.7, a factor of -1 gives
    // -0.7, the same size mirrored.
    setScaleX(baseScale * stepScaleX(step));
    if (touched) touched->setScale(1.0f);
    role_bubbles::hide(imageTip);
    roleStatus = ROLE_STATUS_WALKING;
    arrivedAtBar = false;
    passedBar = true;
    ++step;
    doAction();
    if (tipCallback) tipCallback(this, TouchType::ENDED);
}

// Unlike the other two handlers this one checks no status; its taps come from the check-out bubble
// itself. The bubble is put away before the callback, so the callback can change the customer's
// state without it being hidden afterwards.
void RoleArmature::onTouchCheckout(engine::Ref* sender, TouchType type) {
    auto* touched = dynamic_cast<engine::Node*>(sender);
    if (type == TouchType::BEGAN) {
        role_bubbles::squash(touched);
    } else if (type == TouchType::ENDED) {
        if (touched) touched->setScale(1.0f);
        role_bubbles::hide(imageCheckout);
        if (checkoutCallback) checkoutCallback(this, TouchType::ENDED);
    }
}
