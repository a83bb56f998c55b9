// Real and virtual time behind one interface.
#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

// Gives the time in seconds since the epoch, either a stored virtual value or the system time plus
// an offset. Readings and changes go through held(), so results stay between kEarliest and
// kLatest.
double systemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// A NaN time is taken as the epoch itself.
double held(double epochSeconds) {
    return std::isnan(epochSeconds) ? 0.0
                                    : std::clamp(epochSeconds, Clock::kEarliest, Clock::kLatest);
}

}  // namespace

Clock& Clock::instance() {
    static Clock clock;
    return clock;
}

void Clock::setVirtual(double epochSeconds) {
    virtual_ = true;
    virtualNow_ = held(epochSeconds);
}

void Clock::setReal() {
    virtual_ = false;
    realOffset_ = 0.0;
}

void Clock::advance(double seconds) {
    if (virtual_) {
        virtualNow_ = held(virtualNow_ + seconds);
    } else {
        // The offset is rebuilt from the clamped sum, so an excess doesn't pile up: after a huge
        // step forward, advance(-10) counts back from kLatest at once.
        realOffset_ = held(systemNow() + realOffset_ + seconds) - systemNow();
    }
}

double Clock::now() const {
    return virtual_ ? virtualNow_ : held(systemNow() + realOffset_);
}

int64_t Clock::nowSeconds() const {
    // Floor, because a plain cast rounds towards zero: -0.5 must give second -1, not 0.
    return static_cast<int64_t>(std::floor(now()));
}

std::tm Clock::localTime() const {
    const auto seconds = static_cast<std::time_t>(nowSeconds());
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace engine
