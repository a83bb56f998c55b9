#include "frame/GTools.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Language.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "frame/ScreenMetrics.h"

namespace {
constexpr float kBaseW = 960, kBaseH = 640;
engine::Size window() {
    return engine::Director::instance().getWinSize();
}
}  // namespace

GTools* GTools::getInstance() {
    static GTools* tools = new GTools();
    return tools;
}

// Multiplies the scale the node already has: 0.5 with a factor of 1.2 becomes 0.6.
void GTools::layoutScale(engine::Node* node) {
    if (node) node->setScale(node->getScaleX() * GAME_SCALE_X, node->getScaleY() * GAME_SCALE_Y);
}

void GTools::layoutScaleX(engine::Node* node) {
    if (node) node->setScaleX(node->getScaleX() * GAME_SCALE_X);
}

void GTools::layoutScaleY(engine::Node* node) {
    if (node) node->setScaleY(node->getScaleY() * GAME_SCALE_Y);
}

// Keeps the distance to the top edge. A node at y 600 lies 40 below the base's top, so in a window
// 720 high it moves to 680.
void GTools::layoutTop(engine::Node* node) {
    if (node) node->setPositionY(window().height - (kBaseH - node->getPositionY()));
}

// Keeps the distance to the right edge: x 900 is 60 from it, so a window 1136 wide gives 1076.
void GTools::layoutRight(engine::Node* node) {
    if (node) node->setPositionX(window().width - (kBaseW - node->getPositionX()));
}

void GTools::layoutCenter(engine::Node* node) {
    if (node) node->setPosition(window().width / 2, window().height / 2);
}

engine::Color4B GTools::getSpriteColor4BByPixel(const engine::Image& image, engine::Vec2 point) {
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    // Only the lower end is held here; x may go up to the image width, which reads column width -
    // 1.
    return image.getPixel(x < 2 ? 0 : x - 1, y < 2 ? 0 : y - 1);
}

// The node must not be null, as several cases use it directly; autoLayoutNode checks that first.
// Codes 2 and 3 change nothing, because positions already count from the bottom and left edges.
void GTools::applyLayoutCode(engine::Node* node, int code) {
    const engine::Size w = window();
    switch (code) {
        case 1:
            return layoutTop(node);
        case 2:
            return layoutBottom(node);
        case 3:
            return layoutLeft(node);
        case 4:
            return layoutRight(node);
        case 5:
            return layoutCenter(node);
        case 6:
            return node->setPositionX(w.width / 2);
        case 7:
            return node->setPositionY(w.height / 2);
        // Codes 8 to 11 centre the node on one axis and align it to an edge on the other.
        case 8:
            node->setPositionX(w.width / 2);
            return layoutTop(node);
        case 9:
            node->setPositionX(w.width / 2);
            return layoutBottom(node);
        case 10:
            node->setPositionY(w.height / 2);
            return layoutLeft(node);
        case 11:
            node->setPositionY(w.height / 2);
            return layoutRight(node);
        case 12:
            return layoutScale(node);
        case 13:
            return layoutScaleX(node);
        case 14:
            return layoutScaleY(node);
        case 15:
            return node->setPosition(node->getPositionX() * GAME_SCALE_X,
                                     node->getPositionY() * GAME_SCALE_Y);
        // Resizes the content box and leaves the scale factors alone, unlike code 12.
        case 16: {
            const engine::Size s = node->getContentSize();
            return node->setContentSize({s.width * GAME_SCALE_X, s.height * GAME_SCALE_Y});
        }
        default:
            return;
    }
}

void GTools::autoLayoutNode(engine::Node* node, std::initializer_list<int> codes) {
    if (!node) return;
    for (int code : codes) {
        if (code < 1) return;
        applyLayoutCode(node, code);
    }
}

engine::Vec2 GTools::toWorldPoint(const engine::Node* node) {
    if (!node) return {};
    const engine::Node* parent = node->getParent();
    // A node's position is in its parent's space, so the parent converts it; without a parent it
    // is taken as a world point.
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// The box goes through every ancestor's scale and rotation too: a touch area on a scaled-down
// panel covers on screen what it covers in the picture.
engine::Rect GTools::toWorldRect(const engine::Node* node) {
    if (!node) return {};
    const engine::Rect box = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    return parent ? parent->getNodeToWorldTransform().applyToRect(box) : box;
}

void GTools::setWidgetZOrder(engine::Node* root, const std::string& name, int z) {
    if (!root) return;
    if (engine::Node* widget = root->findDescendantByName(name)) widget->setLocalZOrder(z);
}

int GTools::random(int a, int n) {
    if (n <= 0) return a;  // no values to choose from: a draw of "mod 0" would be undefined
    // random(5, 3) can give 5, 6 or 7, but not 8.
    return a + static_cast<int>(engine::Random::next() % n);
}

int GTools::randomInRange(int min, int max) {
    if (max < min) std::swap(min, max);
    // Counted in 64 bits: the whole int range has one value more than an int holds.
    const int64_t span = int64_t{max} - min + 1;
    return static_cast<int>(min + engine::Random::next() % span);
}

int64_t GTools::currentMachineTime() {
    return engine::Clock::instance().nowSeconds();
}

int64_t GTools::secondsSince(int64_t then) {
    const auto earliest = static_cast<int64_t>(engine::Clock::kEarliest);
    const auto latest = static_cast<int64_t>(engine::Clock::kLatest);
    return currentMachineTime() - std::clamp(then, earliest, latest);
}

int GTools::secondsLeft(int64_t since, int wait) {
    const int64_t left = static_cast<int64_t>(wait) - secondsSince(since);
    return static_cast<int>(std::clamp<int64_t>(left, 0, std::numeric_limits<int>::max()));
}

std::string GTools::currentTime() {
    const std::tm t = engine::Clock::instance().localTime();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", t.tm_hour, t.tm_min);
    return text;
}

std::vector<int> GTools::currentDate() {
    const std::tm t = engine::Clock::instance().localTime();
    return {t.tm_mon, t.tm_mday};
}

// Whole hours are dropped: 3725 seconds is 62 minutes and 5 seconds, which prints as "2:05".
std::string GTools::intToTime(int seconds) {
    char text[24];
    std::snprintf(text, sizeof text, "%d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

int GTools::getCurrentSysLanguage() {
    return engine::deviceLanguage() == engine::Language::Chinese ? 1 : 0;
}

void GTools::endRandomPopAd() {
    lastPopAdTime_ = currentMachineTime();
}
