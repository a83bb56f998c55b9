// The window registry's slots.
#include "frame/UIManager.h"

Form* UIManager::createForm(WINDOW_ID id, Form* form) {
    if (!inRange(id)) return nullptr;  // -1 and anything past the slots are no window
    slots_[id] = form;
    return form;
}

Form* UIManager::findForm(WINDOW_ID id) const {
    return inRange(id) ? slots_[id] : nullptr;
}

void UIManager::releaseForm(WINDOW_ID id, const Form* form) {
    if (inRange(id) && slots_[id] == form) slots_[id] = nullptr;
}
