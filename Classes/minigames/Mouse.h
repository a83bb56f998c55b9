// A mouse of the hit-the-mouse game: a bone animation of the armature "HitMouseAni" that knows
// its kind and whether it was hit.
#pragma once

#include <string>

#include "engine/anim/Armature.h"

enum MOUSE { MOUSE_SLOW = 0, MOUSE_ZIGZAG = 1, MOUSE_FAST = 2 };
enum MOUSESTATE { MOUSESTATE_RUN = 0, MOUSESTATE_HIT = 1 };

class Mouse : public engine::Armature {
public:
    static constexpr float kWidth = 160, kHeight = 100;

    static Mouse* create(const std::string& armature, MOUSE kind);
    using engine::Armature::init;
    bool init(const std::string& armature, MOUSE kind);

    [[nodiscard]] virtual MOUSE getMouse() const { return kind_; }
    virtual void setMouse(MOUSE kind) { kind_ = kind; }
    [[nodiscard]] virtual MOUSESTATE getState() const { return state_; }
    virtual void setState(MOUSESTATE state) { state_ = state; }

    // 160 x 100 centred on the position, in the parent's space.
    [[nodiscard]] engine::Rect collisionRect() const;
    // The kind's run (looping) and hit (once) movements of the armature.
    void playRun();
    void playHit();
    // Points a hit earns and seconds an escape costs, by kind.
    [[nodiscard]] static int pointsOf(MOUSE kind);
    [[nodiscard]] static int penaltyOf(MOUSE kind);
    [[nodiscard]] const char* typeName() const override { return "Mouse"; }

private:
    MOUSE kind_ = MOUSE_SLOW;
    MOUSESTATE state_ = MOUSESTATE_RUN;
};
