// Everyday helpers of the screens: fitting the 960 x 640 base layouts to the design resolution,
// world points of nodes, the game's random draws, clock texts and the device language.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

class GTools {
public:
    static GTools* getInstance();

    // --- layout (the window is the design area) ---
    static void layoutScale(engine::Node* node);
    static void layoutScaleX(engine::Node* node);
    static void layoutScaleY(engine::Node* node);
    static void layoutTop(engine::Node* node);
    static void layoutRight(engine::Node* node);
    static void layoutBottom(engine::Node* node) { (void)node; }
    static void layoutLeft(engine::Node* node) { (void)node; }
    static void layoutCenter(engine::Node* node);
    // Applies layout codes in order; the list ends at the first code below 1, codes above 16
    // are skipped.
    static void autoLayoutNode(engine::Node* node, std::initializer_list<int> codes);
    static void applyLayoutCode(engine::Node* node, int code);

    static engine::Vec2 toWorldPoint(const engine::Node* node);
    static engine::Rect toWorldRect(const engine::Node* node);
    static void setWidgetZOrder(engine::Node* root, const std::string& name, int z);
    // The pixel the game's coverage counts read at a point of an image: column x - 1 and row
    // y - 1 (rows from the top), both truncated and held at 0, so a walk over 0..w-1 and h..1
    // reads column 0 twice and never the last column.
    static engine::Color4B getSpriteColor4BByPixel(const engine::Image& image, engine::Vec2 point);

    // The game's own draw, kept as the game has always called it: a + (next draw of the 48-bit
    // generator) mod n. `n` is how many values are possible, not the highest one: random(3, 6)
    // gives 3 to 8, and n <= 0 gives a. New code asks for a range with randomInRange.
    static int random(int a, int n);
    // A whole number from min to max, both included (the same range whichever way round).
    static int randomInRange(int min, int max);
    // Seconds since the epoch, in 64 bits: saved times go on past January 2038.
    static int64_t currentMachineTime();
    // Seconds from `then` (a saved machine time) to now; negative when the clock was set back
    // before it. A saved time beyond the clock's range (a damaged or hostile save) counts as
    // the range's end, so no sum overflows.
    static int64_t secondsSince(int64_t then);
    // What is left of a wait of `wait` seconds begun at `since`: 0 once it is over, at most
    // INT_MAX (a clock set far back).
    static int secondsLeft(int64_t since, int wait);
    static std::string currentTime();
    // { month (0 = January), day of the month }
    static std::vector<int> currentDate();
    static std::string intToTime(int seconds);

    // --- language ---
    static int getCurrentSysLanguage();
    static bool isChineseLanguage() { return getCurrentSysLanguage() == 1; }

    // --- the random pop-up ad bookkeeping ---
    static bool canShowRandomPopAd() { return true; }
    void endRandomPopAd();
    [[nodiscard]] int64_t lastRandomPopAdTime() const { return lastPopAdTime_; }
    static void showNativeWithRect(const engine::Rect&, bool) {}

private:
    GTools() = default;
    int64_t lastPopAdTime_ = 0;
};
