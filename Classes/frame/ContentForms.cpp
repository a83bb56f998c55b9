#include "frame/ContentForms.h"

#include <map>

namespace snack {

namespace {
std::map<int, FormMaker>& makers() {
    static std::map<int, FormMaker> table;
    return table;
}
}  // namespace

void ContentForms::registerMaker(WINDOW_ID id, FormMaker maker) {
    makers()[id] = std::move(maker);
}

void ContentForms::unregisterMaker(WINDOW_ID id) {
    makers().erase(id);
}

Form* ContentForms::make(WINDOW_ID id) {
    auto it = makers().find(id);
    return it == makers().end() ? nullptr : it->second();
}

bool ContentForms::has(WINDOW_ID id) {
    return makers().contains(id);
}

}  // namespace snack
