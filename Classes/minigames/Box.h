// A box of the find-the-cat game: a bone animation of the armature "FindCatAni" that knows
// whether the cat is inside, which slot it stands on and whether the player picked it.
#pragma once

#include <string>

#include "engine/anim/Armature.h"

enum BOXSTATE { BOXSTATE_CAT = 0, BOXSTATE_EMPTY = 1 };

class Box : public engine::Armature {
public:
    static Box* create(const std::string& armature, BOXSTATE state);
    using engine::Armature::init;
    bool init(const std::string& armature, BOXSTATE state);

    [[nodiscard]] virtual BOXSTATE getState() const { return state_; }
    virtual void setState(BOXSTATE state) { state_ = state; }
    [[nodiscard]] virtual int getTarget() const { return target_; }
    virtual void setTarget(int slot) { target_ = slot; }
    [[nodiscard]] virtual bool getSelected() const { return selected_; }
    virtual void setSelected(bool selected) { selected_ = selected; }

    // Its content size centred on its position, in the parent's space (unscaled).
    [[nodiscard]] engine::Rect collisionRect() const;
    // The cat peeks out and hides again, or the empty box just lands.
    void playInitAnimation();
    // Open: the cat jumps out, or the box shows it is empty; after `delay` when above 0.
    void playOpenAnimation(float delay);
    // The player's wrong pick: the lid lifts on a fish bone.
    void playOpenWrongAnimation(float delay);
    [[nodiscard]] const char* typeName() const override { return "Box"; }

private:
    void playLater(int movement, float delay);

    BOXSTATE state_ = BOXSTATE_EMPTY;
    int target_ = 0;
    bool selected_ = false;
};
