// Window cleaning: the three tools in the player's hand. Each follows the finger while its step
// is on; the can wets the spots under its shower, the squeegee wipes spots and erases the grime
// under the finger, the brush scrubs the stains. Touches outside a tool's step do nothing.
#include <algorithm>
#include <cstdint>

#include "bridge/SoundManage.h"
#include "engine/core/Actions.h"
#include "frame/GTools.h"
#include "hall/CleanWindowForm.h"

using engine::ui::Widget;
using TouchType = engine::ui::Widget::TouchEventType;

namespace {
constexpr float kToolReturn = 0.2f;
constexpr float kWipedFade = 0.5f;

// One move of a tool over the spots its rectangle touches: each loses one (not below 0).
template <class Spots, class OnMove>
void workSpots(Spots& spots, const engine::Rect& area, OnMove onMove) {
    for (auto& spot : spots) {
        if (spot.movesLeft < 1 || !GTools::toWorldRect(spot.widget).intersectsRect(area)) continue;
        spot.movesLeft = std::max(0, spot.movesLeft - 1);
        onMove(spot.widget, spot.movesLeft);
    }
}

uint8_t share(int part, int whole) {
    return static_cast<uint8_t>(255 * part / whole);
}
}  // namespace

void CleanWindowForm::onTouchItem1Callback(engine::Ref*, TouchType type) {
    if (!toolTouchStarts(1, type)) return;
    if (type == TouchType::MOVED) {
        followFinger(1);
        wetSpots();
        if (checkIsDirtyClean()) finishWatering();
        return;
    }
    releaseTool(1, type == TouchType::ENDED);
    showGuide();
}

void CleanWindowForm::onTouchItem2Callback(engine::Ref*, TouchType type) {
    if (!toolTouchStarts(2, type)) return;
    if (type == TouchType::MOVED) {
        followFinger(2);
        dirt_.erase(tool(2).widget->getTouchMovePosition());
        wipeSpots();
        return;
    }
    releaseTool(2, type == TouchType::ENDED);
    tool(2).widget->setVisible(true);
    // Reading the pixels back is slow, so the glass is only judged when the squeegee is let go.
    if (type == TouchType::ENDED && checkIsDirtyClean() && checkCleanDirty()) {
        finishWiping();
    } else {
        showGuide();
    }
}

void CleanWindowForm::onTouchItem3Callback(engine::Ref*, TouchType type) {
    if (!toolTouchStarts(3, type)) return;
    if (type == TouchType::MOVED) {
        followFinger(3);
        scrubSpots();
        if (checkIsDirtyClean()) finishScrubbing();
        return;
    }
    releaseTool(3, type == TouchType::ENDED);
    showGuide();
}

// Handles a touch-down itself; true when a move, end or cancel is left to the caller.
bool CleanWindowForm::toolTouchStarts(int step, TouchType type) {
    if (step != step_ || stepFinished_ || !tool(step).widget) return false;
    if (type != TouchType::BEGAN) return true;
    grabTool(step);
    return false;
}

void CleanWindowForm::grabTool(int step) {
    cancelGuide();
    Tool& t = tool(step);
    t.widget->stopAllActions();
    snack::moveUnderFinger(t.widget, t.widget->getTouchBeganPosition());
    if (t.shadow) t.shadow->setVisible(false);
    SoundManage::instance()->playSound(t.sound, true, true);
    heldSound_ = t.sound;
    if (step == 1 && canShower_) canShower_->setVisible(true);
}

void CleanWindowForm::followFinger(int step) {
    Widget* held = tool(step).widget;
    snack::moveUnderFinger(held, held->getTouchMovePosition());
}

void CleanWindowForm::releaseTool(int step, bool ended) {
    Tool& t = tool(step);
    if (ended) {
        snack::moveUnderFinger(t.widget, t.widget->getTouchEndPosition());
    }
    restoreWidgetPosition(t.widget, kToolReturn);
    if (t.shadow) t.shadow->setVisible(true);
    if (step == 1 && canShower_) canShower_->setVisible(false);
    SoundManage::instance()->stopSound(t.sound);
    heldSound_ = 0;
}

void CleanWindowForm::wetSpots() {
    if (!canBlock_) return;
    workSpots(spots_, GTools::toWorldRect(canBlock_),
              [](Widget* spot, int left) { spot->setOpacity(share(kWetMoves - left, kWetMoves)); });
}

void CleanWindowForm::wipeSpots() {
    workSpots(spots_, GTools::toWorldRect(tool(2).widget), [](Widget* spot, int left) {
        if (left > 0) return;
        spot->runAction(engine::Sequence::create(
            {engine::FadeOut::create(kWipedFade), engine::Hide::create()}));
    });
}

void CleanWindowForm::scrubSpots() {
    workSpots(spots_, GTools::toWorldRect(tool(3).widget),
              [](Widget* spot, int left) { spot->setOpacity(share(left, kScrubMoves)); });
}
