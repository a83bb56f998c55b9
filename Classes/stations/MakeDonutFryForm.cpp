#include "stations/MakeDonutFryForm.h"

#include <algorithm>
#include <string>

#include "bridge/SoundManage.h"
#include "engine/core/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "frame/GTools.h"
#include "frame/Particles.h"
#include "frame/UIGuideForm.h"

using engine::ui::Widget;

namespace {
constexpr const char* kBarKey = "MakeDonutFryForm::bar";
constexpr float kFirstGuide = 0.5f, kTouchPause = 0.5f;
// Donut i changes face at 2 + 0.5i seconds and again 3 s later: index 0 at 2 and 5 s, index 3 at
// 3.5 and 6.5 s. The last change has to fall before kFryTime, or a donut would go back to the
// plate still raw.
constexpr float kFryingFrom = 2.0f, kFriedAfter = 3.0f, kStagger = 0.5f;
// Donut i leaves the fryer 0.5 + 0.7i seconds after frying ends. The glide is shorter than the gap
// between two donuts, so one lands before the next sets off.
constexpr float kBackFrom = 0.5f, kBackStagger = 0.7f, kBackGlide = 0.3f;
enum Guide { kGuidePut = 1, kGuideSwitch = 2 };
}  // namespace

bool MakeDonutFryForm::createUI() {
    if (!loadLayout(kLayout)) return false;
    Widget* fryer = need("Panel_Mashine");
    fryer_ = numbered(need(fryer, "Panel_Donut_0"));
    plate_ = numbered(need(need("Panel_Dish"), "Panel_Donut"));
    // Plate donut n belongs to fryer place n: a layout with more donuts on one side than places
    // on the other leaves the extra ones out.
    fryer_.resize(std::min(fryer_.size(), plate_.size()));
    plate_.resize(fryer_.size());
    // Sized after the trimming, so an index valid for one of the three lists is valid for all.
    placed_.assign(fryer_.size(), false);
    bar_ = need(fryer, "Img_Part6");
    loading_ = need(bar_, "LoadingBar_1");
    tag_ = need(bar_, "Panel_Tag");
    switch_ = need(fryer, "Img_Part8_0");
    switchOn_ = need(fryer, "Img_Part8");
    if (fryer) bubbles_ = fryer->findDescendantByName("Particle_1");
    setUpButton(switch_, false, [this] { onClickedSwitchCallBack(); });
    for (size_t i = 0; i < plate_.size(); ++i) {
        setUpTool(plate_[i], true,
                  [this, i](engine::Ref*, TouchType type) { onTouchDonutCallBack(i, type); });
    }
    initData();
    return true;
}

// "Img_Part1", "Img_Part2", ... for every child of the panel, tagged with its number.
std::vector<Widget*> MakeDonutFryForm::numbered(engine::Node* panel) {
    std::vector<Widget*> donuts;
    if (!panel) return donuts;
    // The child count is only an upper limit, as the panel may hold other children too. The search
    // stops at the first missing number: parts 1, 2 and 4 give two donuts, and part 4 is left out.
    for (size_t n = 1; n <= panel->getChildren().size(); ++n) {
        auto* donut = dynamic_cast<Widget*>(panel->getChildByName("Img_Part" + std::to_string(n)));
        if (!donut) break;
        donut->setTag(static_cast<int>(n));
        donuts.push_back(donut);
    }
    return donuts;
}

void MakeDonutFryForm::initData() {
    for (Widget* place : fryer_) {
        showFace(place, kFryerFaces[0]);
        place->setTouchEnabled(false);
        place->setVisible(false);
    }
    for (Widget* donut : plate_) showFace(donut, kPlateFaces[0]);
    if (auto* loading = dynamic_cast<engine::ui::LoadingBar*>(loading_)) loading->setPercent(0);
    // The tag starts at the bar's left end, halfway up, which updateBar reads as 0 percent.
    if (tag_ && bar_)
        tag_->setPosition({0, bar_->getContentSize().height * 0.5f * bar_->getScaleY()});
    if (switchOn_) switchOn_->setVisible(false);
    if (bubbles_) bubbles_->setVisible(false);
    guideState_ = kGuidePut;
    showGuideAfter(kFirstGuide);
}

void MakeDonutFryForm::showFace(Widget* donut, const char* picture) {
    // A widget that is not an image view keeps its picture.
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(donut)) image->loadTexture(picture);
}

// ---------------------------------------------------------------- into the fryer

void MakeDonutFryForm::onTouchDonutCallBack(int index, TouchType type) {
    // A negative index turns into a huge one here and fails the range check below.
    const auto i = static_cast<size_t>(index);
    if (i >= plate_.size() || placed_[i]) return;
    Widget* donut = plate_[i];
    dragTool(donut, type);
    if (type == TouchType::MOVED) checkCollision(i);
    // The move above may just have put the donut in the fryer, so placed_ is asked again. Only a
    // donut let go outside its place goes on to the pause.
    if (!isRelease(type) || placed_[i]) return;
    showGuideAfter(kGuideRearm);
    donut->setTouchEnabled(false);
    // Keeps the dropped donut from being grabbed again for half a second.
    runAfter(this, kTouchPause, [this, i] {
        if (!placed_[i]) plate_[i]->setTouchEnabled(true);
    });
}

// Only the fryer place with the donut's own number takes it.
void MakeDonutFryForm::checkCollision(size_t index) {
    if (hits(plate_[index], fryer_[index])) putInFryer(index);
}

void MakeDonutFryForm::putInFryer(size_t index) {
    Widget* donut = plate_[index];
    Widget* place = fryer_[index];
    SoundManage::instance()->playSound(RES_SOUND_ITEM_DONE);
    // An action still running on the donut would go on moving it after it is set on its fryer
    // place.
    donut->stopAllActions();
    donut->setTouchEnabled(false);
    donut->setVisible(false);
    // The hidden plate donut waits exactly over its fryer place, so that backToPlate can glide it
    // from there. The two have different parents, hence the way through world coordinates.
    if (engine::Node* parent = donut->getParent())
        donut->setPosition(parent->convertToNodeSpace(GTools::toWorldPoint(place)));
    place->setVisible(true);
    placed_[index] = true;
    // The switch is freed only when no place is left empty; with four donuts, the fourth one does
    // it.
    if (std::find(placed_.begin(), placed_.end(), false) == placed_.end()) {
        if (switch_) switch_->setTouchEnabled(true);
        guideState_ = kGuideSwitch;
    }
    showGuideAfter(kGuideRearm);
}

// ---------------------------------------------------------------- frying

void MakeDonutFryForm::onClickedSwitchCallBack() {
    if (!switch_ || !bar_ || !tag_) return;
    cancelGuide();
    SoundManage::instance()->playSound(RES_SOUND_SWITCH);
    SoundManage::instance()->playSound(RES_SOUND_FRYER, true, true);
    switch_->setTouchEnabled(false);
    if (switchOn_) switchOn_->setVisible(true);
    if (bubbles_) bubbles_->setVisible(true);
    const engine::Size bar = bar_->getContentSize();
    const engine::Vec2 end{bar.width * bar_->getScaleX(), bar.height * 0.5f * bar_->getScaleY()};
    tag_->runAction(engine::Sequence::create(engine::MoveTo::create(kFryTime, end),
                                             engine::CallFunc::create([this] { fryingDone(); })));
    schedule([this](float) { updateBar(); }, kBarKey);
    // Each donut starts later than the one before and also takes longer to turn golden, so the
    // last ones in are the last done.
    for (size_t i = 0; i < fryer_.size(); ++i) {
        const float stagger = kStagger * static_cast<float>(i);
        const float start = kFryingFrom + stagger;
        runAfter(this, start, [this, i] { showFace(fryer_[i], kFryerFaces[1]); });
        runAfter(this, start + kFriedAfter + stagger, [this, i] {
            showFace(fryer_[i], kFryerFaces[2]);
            showFace(plate_[i], kPlateFaces[1]);
        });
    }
}

// The bar follows the tag instead of keeping its own time. On an unscaled bar 300 wide, a tag at x
// 150 gives 50 percent, which is reached after 5 of the 10 s.
void MakeDonutFryForm::updateBar() {
    auto* loading = dynamic_cast<engine::ui::LoadingBar*>(loading_);
    if (!loading || !tag_ || !bar_) return;
    const float percent = tag_->getPositionX() / bar_->getContentSize().width * 100;
    loading->setPercent(std::min(100.0f, percent));
    if (percent >= 100) unschedule(kBarKey);
}

void MakeDonutFryForm::fryingDone() {
    if (switchOn_) switchOn_->setVisible(false);
    if (bubbles_) bubbles_->setVisible(false);
    // A last reading now that the tag is at its end, whichever of the timer and the move ran first
    // in this frame. The timer is then stopped here as well, in case the reading stayed just under
    // 100.
    updateBar();
    unschedule(kBarKey);
    for (size_t i = 0; i < fryer_.size(); ++i) {
        runAfter(this, kBackFrom + kBackStagger * static_cast<float>(i),
                 [this, i] { backToPlate(i); });
    }
}

void MakeDonutFryForm::backToPlate(size_t index) {
    // The twins swap at the same spot, so it looks like one donut lifting out of the fryer.
    fryer_[index]->setVisible(false);
    Widget* donut = plate_[index];
    donut->setVisible(true);
    donut->runAction(engine::MoveTo::create(kBackGlide, getHomePosition(donut)));
    const bool last = index + 1 == plate_.size();
    // Waits as long as the glide, so the sound marks the landing. The fryer's loop plays on until
    // the last donut is down, and only then is the step finished.
    runAfter(this, kBackGlide, [this, last] {
        if (last) SoundManage::instance()->stopSound();  // the fryer's loop
        SoundManage::instance()->playSound(RES_SOUND_ITEM_DONE);
        if (last) finishMiddleStep(kParticleAllDone, kDoneParticleZ);
    });
}

// ---------------------------------------------------------------- guide

void MakeDonutFryForm::onScheduleGuide(float) {
    UIGuideForm* overlay = guide();
    if (!overlay) return;
    if (guideState_ == kGuideSwitch && switch_) {
        overlay->showClick(GTools::toWorldPoint(switch_));
        return;
    }
    if (guideState_ != kGuidePut) return;
    // Points out the first donut not yet placed, with a slide from it to its own fryer place.
    for (size_t i = 0; i < plate_.size(); ++i) {
        if (placed_[i]) continue;
        overlay->showSlideGuide(GTools::toWorldPoint(plate_[i]), GTools::toWorldPoint(fryer_[i]));
        return;
    }
}
