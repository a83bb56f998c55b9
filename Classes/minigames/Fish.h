// A creature of the fishing game: a sprite of its sheet frame that knows its id, the way it
// swims and whether it has crossed the screen.
#pragma once

#include <string>

#include "engine/render/Sprite.h"

enum FISH_ID {
    FISH_ORANGE = 0,
    FISH_BLUE = 1,
    FISH_CRAB = 2,
    FISH_JELLY = 3,
    FISH_PUFFER = 4,
    FISH_CLOCK5 = 5,
    FISH_CLOCK10 = 6,
    FISH_STAR = 7,
    FISH_GOLD = 8,
    FISH_COUNT = 9
};
enum FISH_DIRECTION { FISH_LEFT = 0, FISH_RIGHT = 1 };
// What a catch gives: points, a time penalty or a time bonus.
enum FISH_KIND { FISH_KIND_POINTS = 0, FISH_KIND_PENALTY = 1, FISH_KIND_BONUS = 2 };

struct _FishData {
    FISH_ID id;
    const char* frame;
    float swimTime;  // seconds to cross the screen
    FISH_KIND kind;
    int value;               // points, or seconds
    float anchorX, anchorY;  // while it hangs on the hook
    float rotation;
    float pullFactor;  // multiplies the time to reel it in
};

// The row of an id; ids outside the table give row 0.
[[nodiscard]] const _FishData& fishLevelData(int id);
// The id a draw of 0..99 gives by the spawn chances.
[[nodiscard]] FISH_ID fishIdForDraw(int draw);

class Fish : public engine::Sprite {
public:
    static Fish* create(const std::string& frame, FISH_ID id);
    using engine::Sprite::init;
    bool init(const std::string& frame, FISH_ID id);

    [[nodiscard]] virtual FISH_ID getFishID() const { return id_; }
    virtual void setFishID(FISH_ID id) { id_ = id; }
    [[nodiscard]] virtual FISH_DIRECTION getDirection() const { return direction_; }
    virtual void setDirection(FISH_DIRECTION direction) { direction_ = direction; }
    [[nodiscard]] virtual bool getIsFinishMove() const { return finished_; }
    virtual void setIsFinishMove(bool finished) { finished_ = finished; }
    [[nodiscard]] const char* typeName() const override { return "Fish"; }

private:
    FISH_ID id_ = FISH_ORANGE;
    FISH_DIRECTION direction_ = FISH_LEFT;
    bool finished_ = false;
};
