// Work posted from any thread (host callbacks above all) and run on the main thread at the
// start of the next frame, before input, schedules and actions.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    static MainThreadQueue& instance();
    void post(std::function<void()> work);
    // Runs what was posted before the call; work posted meanwhile waits for the next drain.
    void drain();
    [[nodiscard]] size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> work_;
};

}  // namespace engine
