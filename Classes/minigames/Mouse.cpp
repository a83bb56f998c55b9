// The mice: their animations by kind, their points and their penalties.
#include "minigames/Mouse.h"

namespace {
// Movement indices of "HitMouseAni" by kind: run, hit.
constexpr int kRun[] = {6, 2, 4};
constexpr int kHit[] = {7, 3, 5};
constexpr int kPoints[] = {1, 2, 3};
constexpr int kPenalty[] = {2, 5, 10};

// Keeps the table lookups in range: a value outside the three kinds uses entry 0, so it runs,
// scores and costs like MOUSE_SLOW.
int index(MOUSE kind) {
    return kind >= MOUSE_SLOW && kind <= MOUSE_FAST ? kind : 0;
}
}  // namespace

Mouse* Mouse::create(const std::string& armature, MOUSE kind) {
    return engine::createAutoreleased<Mouse>(armature, kind);
}

bool Mouse::init(const std::string& armature, MOUSE kind) {
    if (!Armature::init(armature)) return false;
    // Starts no movement; playRun and playHit pick theirs from the kind set when they are called.
    setMouse(kind);
    return true;
}

engine::Rect Mouse::collisionRect() const {
    const engine::Vec2 at = getPosition();
    // A mouse at (300, 200) covers x 220 to 380 and y 150 to 250, whatever its scale.
    return {at.x - kWidth / 2, at.y - kHeight / 2, kWidth, kHeight};
}

void Mouse::playRun() {
    getAnimation()->playWithIndex(kRun[index(kind_)]);
}

void Mouse::playHit() {
    // Leaves state_ alone, so the caller has to set MOUSESTATE_HIT itself.
    getAnimation()->playWithIndex(kHit[index(kind_)], 0);
}

int Mouse::pointsOf(MOUSE kind) {
    return kPoints[index(kind)];
}

int Mouse::penaltyOf(MOUSE kind) {
    return kPenalty[index(kind)];
}
