// Observer list with deferred removal, so delivery can change the list safely.
#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter center;
    return center;
}

// An entry already marked removed does not count as present, so a callback can remove its target
// and add it again within the same post. An empty callback is dropped here, since calling an empty
// std::function in post would throw.
void NotificationCenter::addObserver(const void* target, const std::string& name,
                                     Callback callback) {
    const bool present = std::any_of(observers_.begin(), observers_.end(), [&](const Observer& o) {
        return !o.removed && o.target == target && o.name == name;
    });
    if (present || !callback) return;
    observers_.push_back({target, name, std::make_shared<Callback>(std::move(callback))});
}

// Marks matches first and erases them only when no post is running; otherwise the outermost post
// erases them as it ends.
template <class Match>
void NotificationCenter::removeWhere(Match match) {
    for (Observer& observer : observers_) {
        if (match(observer)) observer.removed = true;
    }
    if (postDepth_ == 0) compact();
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    removeWhere([&](const Observer& o) { return o.target == target && o.name == name; });
}

void NotificationCenter::removeAllObservers(const void* target) {
    removeWhere([&](const Observer& o) { return o.target == target; });
}

void NotificationCenter::compact() {
    std::erase_if(observers_, [](const Observer& o) { return o.removed; });
}

void NotificationCenter::post(const std::string& name, const std::any& object) {
    ++postDepth_;
    // The end is fixed before delivery, so entries appended by callbacks lie beyond it. Indexing
    // is needed too, because an append may reallocate the vector.
    const size_t end = observers_.size();
    for (size_t i = 0; i < end; ++i) {
        if (observers_[i].removed || observers_[i].name != name) continue;
        // The copy keeps the callback alive even if it removes its own observer.
        const std::shared_ptr<Callback> callback = observers_[i].callback;
        (*callback)(object);
    }
    // A callback may post again: the inner post takes the depth from 2 to 1 and leaves the list
    // alone, the outer one takes it to 0 and compacts.
    if (--postDepth_ == 0) compact();
}

size_t NotificationCenter::observerCount() const {
    return static_cast<size_t>(std::count_if(observers_.begin(), observers_.end(),
                                             [](const Observer& o) { return !o.removed; }));
}

void NotificationCenter::resetForTests() {
    // Clearing during a post would shrink the list below the end index that post still walks to,
    // so entries are only marked then.
    if (postDepth_ == 0) {
        observers_.clear();
    } else {
        removeWhere([](const Observer&) { return true; });
    }
}

}  // namespace engine
