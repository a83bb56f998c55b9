// A café customer being served: eating for ten seconds, asking for the bill, the star rating
// and leaving happy.
#include <string>

#include "bridge/SoundManage.h"
#include "engine/anim/LayoutReader.h"
#include "engine/anim/Timeline.h"
#include "engine/core/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "frame/Notifications.h"
#include "hall/RoleArmature.h"
#include "hall/RoleBubbles.h"

namespace {
// Drives a seated customer by timers and animation callbacks. showEat starts a one-second tick,
// and the tenth tick ends the eating sound and moves on to showCheckOut. Rating is a separate
// chain: showRateAnimation stores the caller's callback, playRating runs the timeline, and
// endRating hides the board and hands control back through that callback. The status set here
// matters to the walking code, since startGoBack turns the customer round only when it is not
// already walking.
constexpr const char* kRateLayout = "ui/Node_pingxing.csb";
constexpr const char* kEatKey = "RoleArmature.eat";
constexpr int kEatSeconds = 10;
constexpr int kSoundEating = 518;
constexpr int kSoundStar = 77;
constexpr float kStarGap = 0.2f;
// How long the stars stay up once they are all in.
constexpr float kRateHold = 1.5f;
constexpr float kLeaveDelay = 1.0f;
// Indices into the role's sounds.
constexpr size_t kSoundYum = 2;
constexpr size_t kSoundBye = 3;
}  // namespace

void RoleArmature::showEat() {
    roleStatus = ROLE_STATUS_EATING;
    loopAction(ROLE_ACTION_EAT);
    hideDialog();
    schedule([this](float) { eatTick(); }, 1.0f, kEatKey);
    SoundManage::instance()->stopLoop(kSoundEating, eatLoop);  // shown again: one loop
    eatLoop = SoundManage::instance()->playSound(kSoundEating, true, true);
}

void RoleArmature::eatTick() {
    if (eatTicks <= kEatSeconds - 1) ++eatTicks;
    if (eatTicks < kEatSeconds) return;
    unschedule(kEatKey);
    showCheckOut();
    // Only this customer's loop: another customer may still be eating.
    SoundManage::instance()->stopLoop(kSoundEating, eatLoop);
    eatLoop = engine::kNoEffect;
    playRoleSound(kSoundYum);
    snack::post(snack::ShowSnakeNotice{seatNo});
}

void RoleArmature::playRoleSound(size_t index) const {
    if (role && index < role->sounds.size())
        SoundManage::instance()->playSound(role->sounds[index]);
}

void RoleArmature::showCheckOut() {
    hideDialog();
    roleStatus = ROLE_STATUS_CHECKOUT;
    if (const RoleAction* sit = actionOf(ROLE_ACTION_SIT)) {
        // The sitting loop is queued, not set, but curAction changes at once, so it can name the
        // sitting action while the last bite still plays.
        addAnimation(0, sit->actionName, true);  // after the bite in progress
        curAction = sit;
    }
    role_bubbles::pulse(imageCheckout);
    engine::NotificationCenter::instance().post(ENotify_ShowRoleGuid);
}

void RoleArmature::showRateAnimation(int /*ignored*/, std::function<void()> done) {
    const int stars = gotWantedSnack ? 3 : 2;
    starCount = stars;
    rateDone = std::move(done);
    SoundManage::instance()->playSound(kSoundStar);
    // The first sound has already played, so the loop starts at 1: three stars sound at 0, 0.2 and
    // 0.4 s.
    for (int i = 1; i < stars; ++i) {
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kStarGap * static_cast<float>(i)),
            engine::CallFunc::create([] { SoundManage::instance()->playSound(kSoundStar); })));
    }
    playRating(stars);
}

// The board pops up ("animation0"), then the earned stars pop in one by one.
void RoleArmature::playRating(int stars) {
    if (rateTimeline) fileNodeRate->stopAction(rateTimeline.get());
    rateTimeline = engine::LayoutReader::createTimeline(kRateLayout);
    // Without the layout there is no end callback to wait for, so the rating ends here and the
    // caller still gets its `done`.
    if (!rateTimeline) {
        endRating();
        return;
    }
    fileNodeRate->setVisible(true);
    fileNodeRate->runAction(rateTimeline.get());
    const std::string starsName = "animation" + std::to_string(stars);
    // The callback is stored in the timeline itself, so it captures a bare pointer; a counted one
    // would make the timeline keep itself alive.
    engine::ActionTimeline* timeline = rateTimeline.get();
    timeline->setAnimationEndCallFunc("animation0",
                                      [timeline, starsName] { timeline->play(starsName, false); });
    timeline->setAnimationEndCallFunc(starsName, [this] {
        runAction(engine::Sequence::create(engine::DelayTime::create(kRateHold),
                                           engine::CallFunc::create([this] { endRating(); })));
    });
    timeline->play("animation0", false);
}

void RoleArmature::endRating() {
    fileNodeRate->setVisible(false);
    if (rateTimeline) {
        fileNodeRate->stopAction(rateTimeline.get());
        rateTimeline = nullptr;
    }
    // The callback is moved out and the member cleared before the call, so `done` may start
    // another rating without its new callback being wiped.
    if (auto done = std::move(rateDone)) {
        rateDone = nullptr;
        done();
    }
}

void RoleArmature::happyAndGoBack() {
    runAction(engine::Sequence::create(engine::DelayTime::create(kLeaveDelay),
                                       engine::CallFunc::create([this] {
                                           startGoBack();
                                           playRoleSound(kSoundBye);
                                       })));
}
