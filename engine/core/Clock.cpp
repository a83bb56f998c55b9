// Real and virtual time behind one interface.
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {

double systemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

Clock& Clock::instance() {
    static Clock clock;
    return clock;
}

void Clock::setVirtual(double epochSeconds) {
    virtual_ = true;
    virtualNow_ = epochSeconds;
}

void Clock::setReal() {
    virtual_ = false;
    realOffset_ = 0.0;
}

void Clock::advance(double seconds) {
    if (virtual_) {
        virtualNow_ += seconds;
    } else {
        realOffset_ += seconds;
    }
}

double Clock::now() const {
    return virtual_ ? virtualNow_ : systemNow() + realOffset_;
}

int64_t Clock::nowSeconds() const {
    return static_cast<int64_t>(std::floor(now()));
}

std::tm Clock::localTime() const {
    const auto seconds = static_cast<std::time_t>(nowSeconds());
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace engine
