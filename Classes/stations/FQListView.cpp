// The ingredient list: its bar and scroll list, the items, the slides and fades, the overview
// scroll and the arrows.
#include "stations/FQListView.h"

#include "Entity/ItemList.h"
#include "engine/anim/LayoutReader.h"
#include "engine/core/Actions.h"
#include "engine/core/Log.h"
#include "frame/Form.h"

using engine::ui::ListView;
using engine::ui::ScrollView;
using engine::ui::Widget;

namespace {
// Shows a station's entries in a bar that slides or fades in and out, and after a showing runs an
// overlong list from its far end back to its start. showAni and resetItems animate the bar and end
// in overviewListView; its scheduled steps lead to finishOverview, which opens scrolling and taps
// again. Each new motion first calls stopMotion and switches taps off, so two motions do not
// overlap. items_ holds references to the entries, independent of the scroll list that displays
// them.
constexpr const char* kOverviewKey = "FQListView.overview";
constexpr int kBarActionTag = 4301;
}  // namespace

FQListView* FQListView::create(const std::vector<FQListItem*>& items, int kind) {
    auto* view = new FQListView();
    if (!view->Widget::init() || !view->initWithItems(items, kind)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

std::vector<FQListItem*> FQListView::createItems(int decorateType, int kind, Form* owner,
                                                 const FQListItem::Callback& onPicked) {
    std::vector<FQListItem*> items;
    for (const Decoration* decoration :
         ItemList::getInstance()->getDecorationByType(decorateType)) {
        // The entries come back autoreleased and the vector holds plain pointers, so the caller
        // should pass them on to create or resetItems right away, which take references.
        FQListItem* item = FQListItem::create(kind, decoration->type, decoration->id, onPicked);
        // An entry that could not be built is left out, so the result can be shorter than the
        // decoration list.
        if (!item) continue;
        item->setParentForm(owner);
        items.push_back(item);
    }
    return items;
}

// The bar waits transparent (and, at the right edge, pushed out of the window) until showAni.
bool FQListView::initWithItems(const std::vector<FQListItem*>& items, int kind) {
    kind_ = kind;
    items_.assign(items.begin(), items.end());
    node_ = engine::LayoutReader::createNode(kLayout);
    if (!node_) return false;
    addChild(node_);
    bar_ = Form::getChildWidgetByName(node_, isHorizontal() ? "Panel_Barbg_0" : "Panel_Barbg");
    Widget* other =
        Form::getChildWidgetByName(node_, isHorizontal() ? "Panel_Barbg" : "Panel_Barbg_0");
    if (other) other->setVisible(false);
    if (!bar_) {
        engine::log("FQListView: %s has no widget %s", kLayout,
                    isHorizontal() ? "Panel_Barbg_0" : "Panel_Barbg");
        return false;
    }
    if (!isHorizontal()) bar_->setPositionX(bar_->getContentSize().width * bar_->getScaleX());
    bar_->setVisible(true);
    bar_->setOpacity(0);
    list_ = Form::findWidget<ListView>(bar_, "ListView_1");
    if (!list_) {
        engine::log("FQListView: %s has no list view ListView_1 in its bar", kLayout);
        return false;
    }
    list_->setScrollBarEnabled(false);
    list_->addEventListener([this](engine::Ref* sender, ScrollView::EventType type) {
        onTouchScrollCallback(sender, type);
    });
    list_->setTouchEnabled(false);
    list_->setDirection(isHorizontal() ? ScrollView::Direction::HORIZONTAL
                                       : ScrollView::Direction::VERTICAL);
    list_->setItemsMargin(0);
    toUp_ = Form::getChildWidgetByName(bar_, "Img_ToUp");
    toDown_ = Form::getChildWidgetByName(bar_, "Img_ToDown");
    setArrows(false, false);
    fillList();
    return true;
}

// The list waits at its far end, where the overview starts from.
void FQListView::fillList() {
    list_->removeAllItems();
    for (const engine::RefPtr<FQListItem>& item : items_) list_->pushBackCustomItem(item.get());
    // The entries have to be laid out before the jump, since the far end depends on their total
    // size.
    list_->refreshView();
    if (isHorizontal()) {
        list_->jumpToRight();
    } else {
        list_->jumpToBottom();
    }
}

void FQListView::setArrows(bool up, bool down) {
    if (toUp_) toUp_->setVisible(up);
    if (toDown_) toDown_->setVisible(down);
}

void FQListView::setItemsClickEnabled(bool enabled) {
    // Entries read this flag at touch down and again at release, so switching it off also cancels
    // a press already under way.
    for (const engine::RefPtr<FQListItem>& item : items_) item->setIsClick(enabled);
}

void FQListView::freshItems() {
    for (const engine::RefPtr<FQListItem>& item : items_) item->fresh();
}

void FQListView::selectItemsWithId(int fid) {
    for (const engine::RefPtr<FQListItem>& item : items_) {
        // An fid of 0 or less clears every frame; an fid of 3 frames the entries with id 3 and
        // clears the others.
        item->setSingleSelected(fid > 0 && item->getFId() == fid);
    }
}

FQListItem* FQListView::getItemById(int fid) const {
    for (const engine::RefPtr<FQListItem>& item : items_) {
        // The first match wins. The caller gets a plain pointer without a reference, which a later
        // resetItems can leave dangling.
        if (item->getFId() == fid) return item.get();
    }
    return nullptr;
}

// ---------------------------------------------------------------- showing and hiding

// The right-edge bar slides between x = 0 (in the window) and x = its width (out of it); both
// kinds fade at the same time.
engine::FiniteTimeAction* FQListView::slide(bool in) const {
    // FadeIn and FadeOut pointers do not convert to each other, so one branch is cast to give the
    // conditional a common type.
    engine::FiniteTimeAction* fade =
        in ? static_cast<engine::FiniteTimeAction*>(engine::FadeIn::create(kSlideTime))
           : engine::FadeOut::create(kSlideTime);
    if (isHorizontal()) return fade;
    const float x = in ? 0 : bar_->getContentSize().width * bar_->getScaleX();
    auto* move = engine::MoveTo::create(kSlideTime, {x, bar_->getPositionY()});
    engine::FiniteTimeAction* eased =
        in ? static_cast<engine::FiniteTimeAction*>(engine::EaseBackOut::create(move))
           : engine::EaseBackIn::create(move);
    return engine::Spawn::create(fade, eased);
}

// A new showing or hiding replaces one still under way.
void FQListView::stopMotion() {
    // Stopping the tagged action also drops the steps still queued in it, so an overview or a swap
    // of entries that had not begun does not happen. Other actions on the bar go on.
    bar_->stopActionByTag(kBarActionTag);
    unschedule(kOverviewKey);
    overviewRunning_ = false;
}

void FQListView::showAni() {
    stopMotion();
    setItemsClickEnabled(false);
    // The overview is chained behind the slide, so the list starts to run only once the bar is
    // fully in.
    engine::Action* action = engine::Sequence::create(
        slide(true), engine::CallFunc::create([this] { overviewListView(); }));
    action->setTag(kBarActionTag);
    bar_->runAction(action);
}

void FQListView::hideAni() {
    stopMotion();
    setItemsClickEnabled(false);
    engine::Action* action = slide(false);
    action->setTag(kBarActionTag);
    bar_->runAction(action);
}

void FQListView::resetItems(const std::vector<FQListItem*>& items) {
    // The new entries wait here through the whole slide-out. As references, copied into the lambda
    // below, they survive that time even when nothing else holds them.
    std::vector<engine::RefPtr<FQListItem>> incoming(items.begin(), items.end());
    stopMotion();
    setItemsClickEnabled(false);
    auto replace = [this, incoming] {
        items_ = incoming;
        // The earlier call reached only the old entries; the new ones need their taps switched off
        // too.
        setItemsClickEnabled(false);
        fillList();
    };
    // The swap sits between the two slides, while the bar is faded out, so the change of entries
    // is not seen.
    engine::Action* action = engine::Sequence::create(
        {slide(false), engine::CallFunc::create(replace), engine::DelayTime::create(kResetPause),
         slide(true), engine::CallFunc::create([this] { overviewListView(); })});
    action->setTag(kBarActionTag);
    bar_->runAction(action);
}

// ---------------------------------------------------------------- overview and arrows

bool FQListView::contentOverflows() const {
    const engine::Size inner = list_->getInnerContainerSize();
    const engine::Size view = list_->getContentSize();
    // Half a point of slack absorbs rounding: content of 300.4 in a view of 300 still fits,
    // content of 301 overflows.
    constexpr float kSlack = 0.5f;
    return isHorizontal() ? inner.width > view.width + kSlack : inner.height > view.height + kSlack;
}

void FQListView::overviewListView() {
    unschedule(kOverviewKey);
    // A list that fits skips the run and finishes at once, which still opens taps.
    if (!contentOverflows()) {
        overview_ = 0;
        finishOverview(false);
        return;
    }
    setItemsClickEnabled(false);
    list_->setTouchEnabled(false);
    // 100 percent is the far end, where fillList left the list, so the run starts without a jump.
    overview_ = 100;
    overviewRunning_ = true;
    schedule([this](float) { stepOverview(); }, kOverviewKey);
}

void FQListView::stepOverview() {
    // Each call moves by a fixed step and ignores the elapsed time, so the length of the run
    // depends on how often it is called. The clamp makes the last step land on the start: with 1
    // left and a step of 3, the result is 0 and not -2.
    overview_ -= kOverviewStep;
    if (overview_ <= 0) overview_ = 0;
    if (isHorizontal()) {
        list_->jumpToPercentHorizontal(overview_);
    } else {
        list_->jumpToPercentVertical(overview_);
    }
    if (overview_ > 0) return;
    unschedule(kOverviewKey);
    overviewRunning_ = false;
    finishOverview(true);
}

// A list that had something to scroll ends at its start with the arrow to the rest; one that
// fits shows no arrows and does not scroll.
void FQListView::finishOverview(bool scrolled) {
    // Only the first finished overview turns isTouch_ on here; later ones follow whatever value it
    // has by then.
    if (!firstOverviewDone_) {
        firstOverviewDone_ = true;
        isTouch_ = true;
    }
    // Scrolling needs both an overflowing list and isTouch_, while taps need isTouch_ alone, so a
    // short list can still be tapped.
    list_->setTouchEnabled(scrolled && isTouch_);
    setItemsClickEnabled(isTouch_);
    setArrows(false, scrolled);
}

void FQListView::onTouchScrollCallback(engine::Ref* /*sender*/, ScrollView::EventType type) {
    using Event = ScrollView::EventType;
    // In the horizontal list left is the start and right the end, so the "up" arrow leads back and
    // the "down" arrow leads on.
    const Event start = isHorizontal() ? Event::BOUNCE_LEFT : Event::BOUNCE_TOP;
    const Event end = isHorizontal() ? Event::SCROLL_TO_RIGHT : Event::BOUNCE_BOTTOM;
    if (type == start) {
        setArrows(false, true);
    } else if (type == end) {
        setArrows(true, false);
    } else {
        // Every other event type counts as a place between the two ends and shows both arrows.
        setArrows(true, true);
    }
}
