#include "stations/OvenTimer.h"

#include "bridge/SoundManage.h"
#include "engine/core/Actions.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "frame/Form.h"
#include "frame/GTools.h"

namespace {
constexpr const char* kWaitKey = "OvenTimer::wait";
constexpr int kMarkerTag = 7101;

// The time comes from the distance, so the marker keeps one speed over legs of different length:
// 120 points at 10 a second take 12 s.
engine::FiniteTimeAction* leg(engine::Vec2 from, engine::Vec2 to) {
    return engine::MoveTo::create(from.distance(to) / OvenTimer::kPointsPerSecond, to);
}
}  // namespace

bool OvenTimer::attach(engine::Node* owner, engine::Node* root, Faces faces, float markerHeight) {
    owner_ = owner;
    markerHeight_ = markerHeight;
    faces_ = std::move(faces);
    bar_ = Form::getChildWidgetByName(root, "Panel_Time");
    marker_ = Form::findWidget<engine::ui::ImageView>(bar_, "Img_Part7");
    mark1_ = Form::getChildWidgetByName(bar_, "Panel_TimePot1");
    mark2_ = Form::getChildWidgetByName(bar_, "Panel_TimePot2");
    if (!bar_ || !marker_ || !mark1_ || !mark2_) {
        engine::log(
            "OvenTimer: the oven timer needs Panel_Time, Img_Part7, Panel_TimePot1, "
            "Panel_TimePot2");
        return false;
    }
    // The faces differ in size; the marker keeps each picture's own.
    marker_->ignoreContentAdaptWithSize(true);
    return true;
}

void OvenTimer::reset() {
    if (!marker_) return;
    marker_->stopActionByTag(kMarkerTag);
    marker_->setPositionX(0);
    showFace(0);
}

void OvenTimer::showFace(int face) {
    face_ = face;
    if (marker_) marker_->loadTexture(faces_[static_cast<size_t>(face)]);
}

void OvenTimer::start(int waitFrom, int waitSpan, std::function<void()> onBaked,
                      std::function<void()> onDone) {
    if (!marker_) return;
    onBaked_ = std::move(onBaked);
    onDone_ = std::move(onDone);
    baking_ = true;
    SoundManage::instance()->playSound(RES_SOUND_OVEN, true, true);
    const engine::Size bar = bar_->getContentSize();
    const float midY = bar.height * markerHeight_ * bar_->getScaleY();
    const engine::Vec2 start{0, midY}, end{bar.width * bar_->getScaleX(), midY};
    const engine::Vec2 first = mark1_->getPosition(), second = mark2_->getPosition();
    // A walk left from an earlier start would pull the marker along with the new one, so it is
    // removed by tag first.
    marker_->stopActionByTag(kMarkerTag);
    marker_->setPosition(start);
    auto* walk = engine::Sequence::create({leg(start, first),
                                           engine::CallFunc::create([this, waitFrom, waitSpan] {
                                               reachFirstMark(waitFrom, waitSpan);
                                           }),
                                           leg(first, second), engine::CallFunc::create([this] {
                                               // Face 2 appears when the wait outlasts the leg
                                               // between the marks. With marks 60 points apart that
                                               // leg takes 6 s, so a wait of 5 s ends the bake
                                               // before it.
                                               if (baking_) showFace(2);
                                           }),
                                           leg(second, end)});
    walk->setTag(kMarkerTag);
    marker_->runAction(walk);
}

void OvenTimer::reachFirstMark(int waitFrom, int waitSpan) {
    showFace(1);
    if (onBaked_) onBaked_();
    const float wait = static_cast<float>(GTools::random(waitFrom, waitSpan));
    owner_->scheduleOnce(
        [this](float) {
            // stop() goes first, so onDone_ finds the marker halted and isBaking() already false.
            stop();
            if (onDone_) onDone_();
        },
        wait, kWaitKey);
}

void OvenTimer::stop() {
    // Outside a bake nothing happens here, so stopSound() cannot cut off a sound unrelated to the
    // oven. An early stop drops the wait and onDone_ is not called.
    if (!baking_) return;
    baking_ = false;
    SoundManage::instance()->stopSound();
    if (marker_) marker_->stopActionByTag(kMarkerTag);
    if (owner_) owner_->unschedule(kWaitKey);
}
