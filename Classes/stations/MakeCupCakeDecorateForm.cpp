#include "stations/MakeCupCakeDecorateForm.h"

#include "Entity/ConfigRecords.h"
#include "Entity/ItemList.h"
#include "data/Player.h"
#include "engine/ui/ImageView.h"
#include "frame/GTools.h"
#include "frame/Particles.h"
#include "frame/UIGuideForm.h"
#include "stations/FQListItem.h"
#include "stations/FQListView.h"

namespace {
constexpr float kListIn = 0.5f, kFirstGuide = 2.5f;
const engine::Vec2 kListHint{-80, 100};
enum Guide { kGuideCream = 1 };
}  // namespace

bool MakeCupCakeDecorateForm::createUI() {
    if (!loadLayout(kLayout)) return false;
    cup_ = need("Panel_Cup");
    cream_ = dynamic_cast<engine::ui::ImageView*>(need(cup_, "Img_Part3"));
    initData();
    return true;
}

void MakeCupCakeDecorateForm::initData() {
    if (cream_) cream_->setVisible(false);
    addIngredientList(kCreamType);
    guideState_ = kGuideCream;
    runAfter(this, kListIn, [this] {
        if (list_) list_->showAni();
    });
    showGuideAfter(kFirstGuide);
}

void MakeCupCakeDecorateForm::onSelectedItem(FQListItem* item) {
    if (!item) return;
    const Decoration* decoration =
        ItemList::getInstance()->getDecorationByTypeAndIndex(item->getFType(), item->getFId() - 1);
    if (!decoration || decoration->type != kCreamType) return;
    cancelGuide();
    if (cream_ && decoration->pics.size() > 1) cream_->loadTexture(decoration->pics[1]);
    Player::getInstance()->cupcake.cream = decoration->id;
    if (picked_) return;
    picked_ = true;
    if (cream_) cream_->setVisible(true);
    offerNextLayer([this] { finishLastStep(kParticleAllDone, kDoneParticleZ); });
}

void MakeCupCakeDecorateForm::onScheduleGuide(float) {
    UIGuideForm* overlay = guide();
    // The hint is for a player who has not chosen yet, so it ends with the first pick.
    if (overlay && guideState_ == kGuideCream && list_ && !picked_)
        overlay->showClick(GTools::toWorldPoint(list_) + kListHint);
}
