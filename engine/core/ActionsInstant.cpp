// Visibility, placing, removal and call-back actions.
#include "engine/core/ActionsInstant.h"

#include "engine/core/Node.h"

namespace engine {

// Carries out each instant action's effect in execute(), in one go and without any notion of
// progress. The actions that change the node do nothing when target_ is null, while the call-back
// actions depend only on a function being set.
void Show::execute() {
    if (target_) target_->setVisible(true);
}

ActionInstant* Show::reverse() const {
    return Hide::create();
}

void Hide::execute() {
    if (target_) target_->setVisible(false);
}

ActionInstant* Hide::reverse() const {
    return Show::create();
}

void ToggleVisibility::execute() {
    // The state is read when the action runs, so a second toggle undoes the first; that is why the
    // reverse is simply another toggle.
    if (target_) target_->setVisible(!target_->isVisible());
}

void PlaceAt::execute() {
    if (target_) target_->setPosition(position_);
}

void RemoveSelf::execute() {
    // The action manager keeps the node alive until its actions of this frame are stepped.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

CallFunc* CallFunc::create(std::function<void()> function) {
    return createAutoreleased<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

void CallFunc::execute() {
    // Calling an empty std::function throws, so an action created without one does nothing
    // instead.
    if (function_) function_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return createAutoreleased<CallFuncN>(std::move(function));
}

bool CallFuncN::init(std::function<void(Node*)> function) {
    function_ = std::move(function);
    return true;
}

void CallFuncN::execute() {
    // target_ is handed over untested, so the function receives null if there is no target.
    if (function_) function_(target_);
}

}  // namespace engine
