#include "stations/MakeDonutDecorateForm.h"

#include "Entity/ItemList.h"
#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "engine/core/Actions.h"
#include "engine/ui/ImageView.h"
#include "frame/GTools.h"
#include "frame/Particles.h"
#include "frame/UIGuideForm.h"
#include "stations/DonutItem.h"
#include "stations/FQListView.h"
#include "stations/SnackViewParts.h"

using engine::ui::Widget;

namespace {
// kGuideAfterBring counts from the start of the belt's move, not its end: with kBringTime at 2 s,
// the hint comes 1.5 s after the donut has arrived.
constexpr float kListWait = 1.0f, kGuideAfterBring = 3.5f, kNextDonut = 0.5f;
constexpr float kPickGuide = 0.5f, kGlideHome = 0.5f;
// A share of the material panel's height, measured from its bottom. The colour rests at the full
// height, so it sinks by 30% of the panel: from 100 to 70 in an unscaled panel 100 high.
constexpr float kPourDepth = 0.7f;
constexpr float kDonutView = 160;  // the size of "ui/Node_Donut.csb"
constexpr int kColourPicture = 2;  // the decoration's picture waiting in the machine
const engine::Vec2 kListHint{-200, 0};
enum Guide { kGuidePick = 1, kGuideTurn = 2 };
}  // namespace

bool MakeDonutDecorateForm::createUI() {
    if (!loadLayout(kLayout)) return false;
    row_ = need("Panel_Donut");
    belt_ = need("ListView_1");
    Widget* machine = need("Panel_Mashine");
    material_ = need(machine, "Panel_Metrial");
    colour_ = need(material_, "Img_Color");
    turn_ = need(machine, "Img_Turn");
    turnFlag_ = need(machine, "Img_TurnFlag");
    listPanel_ = need("Panel_Color");
    // The home positions are noted before anything moves, because startCandyPass glides the row
    // and the belt back to them.
    if (row_) setHomePosition(row_);
    if (belt_) setHomePosition(belt_);
    setUpButton(turn_, false, [this] { onClickedTurnCallBack(); });
    initData();
    return true;
}

void MakeDonutDecorateForm::initData() {
    buildDonuts();
    // The list lives in the machine's colour panel; without that panel there is no list.
    if (listPanel_)
        list_ = FQListView::create(ingredientItems(kSauceType, EItemType_Horizontal),
                                   EItemType_Horizontal);
    if (list_) {
        const engine::Size size = listPanel_->getContentSize();
        list_->setPosition(size.width * 0.5f * listPanel_->getScaleX(),
                           size.height * 0.5f * listPanel_->getScaleY());
        list_->setItemsClickEnabled(false);
        listPanel_->addChild(list_);
    }
    if (turnFlag_) turnFlag_->setVisible(false);
    if (colour_) {
        colour_->setVisible(false);
        colour_->setPositionY(colourRestY());
    }
    runAfter(this, kListWait, [this] {
        if (list_) list_->showAni();
        bringCurrentDonut();
    });
}

// One holder per donut of the job, at most: the job holds four donuts, and a layout with more
// holders leaves the extra ones empty and hidden.
void MakeDonutDecorateForm::buildDonuts() {
    // holders_ and donuts_ grow together, so one index serves both, and the same index is used for
    // the job and for picks_.
    if (!row_) return;
    const std::vector<DonutData>& job = Player::getInstance()->donutDatas;
    size_t index = 0;
    for (const auto& child : row_->getChildren()) {
        auto* holder = dynamic_cast<Widget*>(child.get());
        if (!holder) continue;
        if (index >= job.size() || index >= static_cast<size_t>(Player::kDonutCount)) {
            holder->setVisible(false);
            continue;
        }
        holder->setTag(static_cast<int>(index) + 1);
        DonutItem* donut = DonutItem::create();
        if (!donut) continue;
        // The donut's picture stands on its bottom middle, on the holder's middle.
        donut->setContentSize({kDonutView, kDonutView});
        donut->setAnchorPoint({0.5f, 0});
        donut->setPosition(holder->getContentSize().width * 0.5f * holder->getScaleX(), 0);
        donut->setTag(1);
        holder->addChild(donut);
        holders_.push_back(holder);
        donuts_.push_back(donut);
        ++index;
    }
}

// The colour's waiting height, level with the top edge of the material panel, or 0 without a
// panel.
float MakeDonutDecorateForm::colourRestY() const {
    return material_ ? material_->getContentSize().height * material_->getScaleY() : 0;
}

// ---------------------------------------------------------------- the belt

void MakeDonutDecorateForm::bringCurrentDonut() {
    // Moves row and belt by the same distance, so the donuts seem to ride on it. The distance is
    // measured afresh for each donut from where the row stands now: with the machine at x 600 and
    // holder 0 at 200 the step is 400; a holder 1 that began at 50 is then at 450 and needs only
    // 150 more.
    if (current_ >= holders_.size() || !row_ || !material_) return;
    guideState_ = kGuidePick;
    SoundManage::instance()->playSound(RES_SOUND_CONVEYOR, true, true);
    // The move is in the row's own parent space (the content panel may be scaled).
    engine::Node* space = row_->getParent();
    if (!space) return;
    const float step = space->convertToNodeSpace(GTools::toWorldPoint(material_)).x -
                       space->convertToNodeSpace(GTools::toWorldPoint(holders_[current_])).x;
    if (belt_) belt_->runAction(engine::MoveBy::create(kBringTime, {step, 0}));
    row_->runAction(engine::Sequence::create(engine::MoveBy::create(kBringTime, {step, 0}),
                                             engine::CallFunc::create([this] {
                                                 SoundManage::instance()->stopSound();
                                                 // The button comes alive only here, after the move,
                                                 // so a colour can't be poured beside a donut that is
                                                 // still travelling. A tap before a pick does
                                                 // nothing, as onClickedTurnCallBack checks pick_.
                                                 if (turn_) turn_->setTouchEnabled(true);
                                             })));
    // The hint follows guideState_ as it is when the timer fires, so a pick made in the meantime
    // changes what is pointed at.
    runAfter(this, kGuideAfterBring, [this] { showGuide(); });
}

// ---------------------------------------------------------------- picking

void MakeDonutDecorateForm::onSelectedItem(FQListItem* item) {
    if (!item || current_ >= donuts_.size()) return;
    const int type = layer_ == 0 ? kSauceType : kCandyType;
    const Decoration* picked =
        ItemList::getInstance()->getDecorationByTypeAndIndex(type, item->getFId() - 1);
    if (!picked || item->getFType() != type) return;
    cancelGuide();
    pick_ = picked->id;
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(colour_))
        snack::putDecorationPicture(image, picked, kColourPicture);
    // The colour waits in the machine; the job keeps the other layer as it stands.
    const std::vector<DonutData>& job = Player::getInstance()->donutDatas;
    DonutData shown = current_ < job.size() ? job[current_] : DonutData{};
    (layer_ == 0 ? shown.sauce : shown.candy) = pick_;
    DonutItem* donut = donuts_[current_];
    donut->setItem(shown);
    layer_ == 0 ? donut->showSauceAni(false) : donut->showCandyAni(false);
    guideState_ = kGuideTurn;
    showGuideAfter(kPickGuide);
}

// Only a pick the machine took is marked.
void MakeDonutDecorateForm::showSelected(FQListItem* item) {
    if (item && pick_ != 0) StationForm::showSelected(item);
}

// ---------------------------------------------------------------- pouring

void MakeDonutDecorateForm::onClickedTurnCallBack() {
    // A pick_ of 0 means that nothing is chosen. Past this check the list and the button are
    // locked, so the pick can't change and a second tap can't add another entry while the colour
    // falls.
    if (pick_ == 0 || !colour_ || !material_) return;
    cancelGuide();
    SoundManage::instance()->playSound(RES_SOUND_SWITCH);
    if (list_) list_->setItemsClickEnabled(false);
    if (turn_) turn_->setTouchEnabled(false);
    if (turnFlag_) turnFlag_->setVisible(true);
    colour_->setVisible(true);
    // Added once per pour, in donut order, which is what lets writeJob match picks to donuts by
    // index.
    picks_.push_back(pick_);
    SoundManage::instance()->playSound(RES_SOUND_DRIZZLE, true, true);
    const engine::Size size = material_->getContentSize();
    const engine::Vec2 poured{size.width * 0.5f * material_->getScaleX(),
                              size.height * kPourDepth * material_->getScaleY()};
    // The fall takes 3 s and the fade 0.5 s, so pourDone runs about 3.5 s after the tap.
    colour_->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kPourTime, poured), engine::FadeOut::create(kFadeTime),
         engine::CallFunc::create([this] { pourDone(); })}));
}

void MakeDonutDecorateForm::pourDone() {
    cancelGuide();
    SoundManage::instance()->stopSound();
    if (turnFlag_) turnFlag_->setVisible(false);
    colour_->setVisible(false);
    // The fade has left the colour fully transparent and the move has left it low in the panel;
    // without these two resets the next pour would be invisible and start from the wrong height.
    colour_->setOpacity(255);
    colour_->setPositionY(colourRestY());
    // Clearing the pick makes the player choose again for the next donut.
    pick_ = 0;
    if (list_) {
        list_->selectItemsWithId(0);
        list_->setItemsClickEnabled(true);
    }
    DonutItem* donut = donuts_[current_];
    layer_ == 0 ? donut->showSauceAni(true) : donut->showCandyAni(true);
    if (current_ + 1 < donuts_.size()) {
        // Advanced before the wait, so a pick made during the pause or the ride already goes to
        // the coming donut.
        ++current_;
        runAfter(this, kNextDonut, [this] { bringCurrentDonut(); });
        return;
    }
    if (turn_) turn_->setTouchEnabled(false);
    if (list_) list_->setItemsClickEnabled(false);
    // Stored while layer_ and picks_ still describe the pass that has just ended.
    writeJob();
    if (layer_ == 0) return offerNextLayer([this] { startCandyPass(); });
    finishLastStep(kParticleAllDone, kDoneParticleZ);
}

// Pick i of the pass goes to donut i; the other layer and any further donuts stay as they are.
void MakeDonutDecorateForm::writeJob() {
    // Works on a copy and hands it over whole, lengthening it if there are more picks than donuts.
    // In the sauce pass, picks 12 and 15 become the sauces of donuts 0 and 1, and their candies
    // are kept.
    std::vector<DonutData> job = Player::getInstance()->donutDatas;
    if (job.size() < picks_.size()) job.resize(picks_.size());
    for (size_t i = 0; i < picks_.size(); ++i)
        (layer_ == 0 ? job[i].sauce : job[i].candy) = picks_[i];
    Player::getInstance()->setdonutDatas(std::move(job));
}

void MakeDonutDecorateForm::startCandyPass() {
    pick_ = 0;
    current_ = 0;
    layer_ = 1;
    picks_.clear();
    if (row_) row_->runAction(engine::MoveTo::create(kGlideHome, getHomePosition(row_)));
    if (belt_) belt_->runAction(engine::MoveTo::create(kGlideHome, getHomePosition(belt_)));
    if (list_) list_->resetItems(ingredientItems(kCandyType, EItemType_Horizontal));
    if (colour_) colour_->setPositionY(colourRestY());
    runAfter(this, kListWait, [this] { bringCurrentDonut(); });
}

// ---------------------------------------------------------------- guide

void MakeDonutDecorateForm::onScheduleGuide(float) {
    UIGuideForm* overlay = guide();
    if (!overlay) return;
    if (guideState_ == kGuidePick && list_) {
        // Points 200 to the left of the list's own point.
        overlay->showClick(GTools::toWorldPoint(list_) + kListHint);
    } else if (guideState_ == kGuideTurn && turn_ && turn_->isTouchEnabled()) {
        overlay->showClick(GTools::toWorldPoint(turn_));
    }
}
