// The player's account of its days: for each day the customers served, the coins their
// payments brought, the coins spent on decorations, the stars, the frames it took and the
// wall time; one line when a day closes and a summary at the end.
#pragma once

#include <ostream>
#include <vector>

namespace autoplay {

// What the process held when a day closed, in kilobytes; 0 where unknown.
struct MemoryAtClose {
    long peakKilobytes = 0;  // the peak resident memory so far
    long heapKilobytes = 0;  // the heap allocated and not freed
};

struct DayFigures {
    int day = 0;
    int served = 0;
    int stars = 0;
    int paid = 0;   // the sum of the customers' payments
    int spent = 0;  // coins spent on decorations
    int coinsAtStart = 0, coinsAtEnd = 0;
    long frames = 0;
    double wallSeconds = 0;
    MemoryAtClose memory;
};

class DayReport {
public:
    // The morning of `day` with that many coins saved.
    void startDay(int day, int coins);
    // The morning's time card: the day's account of coins starts here (the daily gift before
    // it is no payment).
    void morning(int coins) { today_.coinsAtStart = coins; }
    void served(int stars, int payment);
    void spent(int coins);
    void frame() { ++today_.frames; }
    // The day was closed: its line goes out.
    void closeDay(int coins, double wallSeconds, MemoryAtClose memory, std::ostream& out);

    [[nodiscard]] const std::vector<DayFigures>& days() const { return days_; }
    [[nodiscard]] const DayFigures& today() const { return today_; }
    [[nodiscard]] bool started() const { return started_; }
    void summary(std::ostream& out, double wallSeconds) const;

private:
    std::vector<DayFigures> days_;
    DayFigures today_;
    double wallAtStart_ = 0;
    bool started_ = false;
};

}  // namespace autoplay
