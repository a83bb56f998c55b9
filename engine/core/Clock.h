// The one clock the game reads. In a window it follows the system time; headless runs and
// scripts switch it to a virtual time that only moves when told to, so a game day is repeatable.
#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
public:
    static Clock& instance();

    // The times the clock keeps: from the first second of the year 1 to the last of 9999. The
    // calendar functions handle no more, and beyond about 9.2e18 s a time does not even fit the
    // 64-bit count of seconds; times outside are held at the nearer end.
    static constexpr double kEarliest = -62135596800.0;
    static constexpr double kLatest = 253402300799.0;
    [[nodiscard]] static bool isSane(double epochSeconds) {
        return epochSeconds >= kEarliest && epochSeconds <= kLatest;
    }

    // Freezes the clock at the given time; from then on only advance() moves it.
    void setVirtual(double epochSeconds);
    // Back to the system time with no offset (tests use it to undo setVirtual).
    void setReal();
    // Virtual mode: moves the virtual time. Real mode: adds to an offset kept on top of the
    // system time, so a script's "clock +S" also works in a window.
    void advance(double seconds);

    [[nodiscard]] bool isVirtual() const { return virtual_; }
    [[nodiscard]] double now() const;
    [[nodiscard]] int64_t nowSeconds() const;
    // now() broken down in the local time zone.
    [[nodiscard]] std::tm localTime() const;

private:
    Clock() = default;

    bool virtual_ = false;
    double virtualNow_ = 0.0;
    double realOffset_ = 0.0;
};

}  // namespace engine
