// The day lines and the summary.
#include "app/autoplay/DayReport.h"

#include <cstdio>

namespace autoplay {
namespace {

void line(std::ostream& out, const char* head, const DayFigures& d) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "%s: customers served %d, coins earned %d (spent %d, saved %d), stars %d, "
                  "frames %ld, wall time %.1f s",
                  head, d.served, d.paid, d.spent, d.coinsAtEnd, d.stars, d.frames, d.wallSeconds);
    out << text;
    if (d.memory.peakKilobytes > 0) {
        std::snprintf(text, sizeof text, ", peak memory %.1f MB", d.memory.peakKilobytes / 1024.0);
        out << text;
    }
    if (d.memory.heapKilobytes > 0) {
        std::snprintf(text, sizeof text, ", heap in use %.1f MB", d.memory.heapKilobytes / 1024.0);
        out << text;
    }
    out << '\n';
}

}  // namespace

void DayReport::startDay(int day, int coins) {
    today_ = DayFigures{};
    today_.day = day;
    today_.coinsAtStart = coins;
    started_ = true;
}

void DayReport::served(int stars, int payment) {
    ++today_.served;
    today_.stars += stars;
    today_.paid += payment;
}

void DayReport::spent(int coins) {
    today_.spent += coins;
}

void DayReport::closeDay(int coins, double wallSeconds, MemoryAtClose memory, std::ostream& out) {
    today_.coinsAtEnd = coins;
    today_.memory = memory;
    today_.wallSeconds = wallSeconds - wallAtStart_;
    wallAtStart_ = wallSeconds;
    days_.push_back(today_);
    line(out, ("autoplay: day " + std::to_string(today_.day)).c_str(), today_);
    const int day = today_.day;
    today_ = DayFigures{};
    today_.day = day + 1;
    today_.coinsAtStart = coins;
}

void DayReport::summary(std::ostream& out, double wallSeconds) const {
    DayFigures all;
    for (const DayFigures& d : days_) {
        all.served += d.served;
        all.stars += d.stars;
        all.paid += d.paid;
        all.spent += d.spent;
        all.frames += d.frames;
    }
    all.coinsAtEnd = days_.empty() ? 0 : days_.back().coinsAtEnd;
    all.memory = days_.empty() ? MemoryAtClose{} : days_.back().memory;
    all.wallSeconds = wallSeconds;
    line(out, ("autoplay: " + std::to_string(days_.size()) + " days").c_str(), all);
}

}  // namespace autoplay
