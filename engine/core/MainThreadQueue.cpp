/*
 * A mutex-guarded list of closures that drain swaps out whole and runs in posting order.
 */
#include "engine/core/MainThreadQueue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(work_);
    }
    // Runs unlocked, so work may call post without deadlocking on the non-recursive mutex.
    for (auto& work : batch) work();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return work_.size();
}

}  // namespace engine
