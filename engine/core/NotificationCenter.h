// Named notifications: screens tell each other about events without knowing each other.
// Delivery is synchronous, in registration order. Observers may add and remove observers
// (themselves included) while a notification is being delivered.
#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
public:
    using Callback = std::function<void(const std::any&)>;

    static NotificationCenter& instance();

    // One observer per target and name: adding the same pair again is ignored, as a form
    // that registers twice must still be told only once.
    void addObserver(const void* target, const std::string& name, Callback callback);
    void removeObserver(const void* target, const std::string& name);
    void removeAllObservers(const void* target);
    // Observers added during the post are not called for it; removed ones are not called
    // from the moment they are removed.
    void post(const std::string& name, const std::any& object = {});

    [[nodiscard]] size_t observerCount() const;
    void resetForTests();

private:
    struct Observer {
        const void* target;
        std::string name;
        std::shared_ptr<Callback> callback;
        bool removed = false;
    };

    NotificationCenter() = default;
    template <class Match>
    void removeWhere(Match match);
    void compact();

    std::vector<Observer> observers_;
    // While above zero, removed observers are only marked: the posts in progress walk the
    // list by index, and a callback must not be destroyed while it runs.
    int postDepth_ = 0;
};

}  // namespace engine
