#include "stations/StationForm.h"

#include "bridge/SoundManage.h"
#include "engine/anim/LayoutReader.h"
#include "engine/anim/Timeline.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/ImageView.h"
#include "frame/GTools.h"
#include "frame/GameScene.h"
#include "frame/Notifications.h"
#include "frame/ToolDrag.h"
#include "frame/UIGuideForm.h"
#include "frame/UIManager.h"
#include "hall/NavMenuForm.h"
#include "hall/WelldoneForm.h"
#include "stations/FQListItem.h"
#include "stations/FQListView.h"

using engine::ui::Widget;

namespace {
// The guide's own key: cancelling the guide never touches the station's other schedules (an
// oven timer, a busy flag).
constexpr const char* kGuideKey = "StationForm::guide";
// A prefix for the flag's name, so that a busy key cannot equal the guide's key.
const std::string kBusyPrefix = "StationForm::busy:";
constexpr float kListHeight = 0.6f;  // the list's place up the window
}  // namespace

StationForm::StationForm(WINDOW_ID id) : Form(id), guide_(this, kGuideKey) {
    // The callback captures this, so the destructor has to remove the observer, or a later
    // notification would reach a dead form.
    engine::NotificationCenter::instance().addObserver(
        this, ENotify_Refresh, [this](const std::any& object) { refresh(object); });
}

StationForm::~StationForm() {
    engine::NotificationCenter::instance().removeAllObservers(this);
}

bool StationForm::init() {
    if (!Form::init()) return false;
    // createUI is called from here and not from the constructor, where a derived class's override
    // could not yet be reached.
    return createUI();
}

// ---------------------------------------------------------------- layout

bool StationForm::loadLayout(const std::string& file) {
    // Stored before loading because need() names the layout in its log messages.
    layoutName_ = file;
    engine::Node* root = engine::LayoutReader::createNode(file);
    if (!root) {
        engine::log("StationForm: the station layout %s could not be loaded", file.c_str());
        return false;
    }
    setUpLayout(root);
    return true;
}

void StationForm::setUpLayout(engine::Node* root) {
    root_ = root;
    addChild(root_);
    content_ = need("Panel_Content");
    if (content_) GTools::autoLayoutNode(content_, {6, 2, 0});
    if (Widget* desk = need("Img_Desk"); desk && desk->getContentSize().width > 0) {
        desk->setScaleX(getWindowSize().width / desk->getContentSize().width);
    }
    if (Widget* bg = need("Img_Bg")) {
        GTools::layoutScale(bg);
        // The kitchen's clock and its shelf of jars hang on the stretched wall but keep their
        // own shape: a round face, jars as tall as they are wide.
        for (const char* name : {"Img_WallClock", "Img_WallShelf"}) {
            Widget* picture = getChildWidgetByName(bg, name);
            if (picture && bg->getScaleX() > 0) {
                picture->setScaleX(bg->getScaleY() / bg->getScaleX());
            }
        }
    }
}

Widget* StationForm::need(const std::string& name) const {
    return need(root_, name);
}

Widget* StationForm::need(engine::Node* parent, const std::string& name) const {
    // A null parent counts as not found, so lookups can be chained: if a panel is missing, looking
    // for its parts logs and returns null too.
    Widget* found = parent ? getChildWidgetByName(parent, name) : nullptr;
    if (!found) {
        engine::log("StationForm: %s has no widget %s", layoutName_.c_str(), name.c_str());
    }
    return found;
}

void StationForm::setUpTool(Widget* tool, bool touchOn,
                            std::function<void(engine::Ref*, TouchType)> handler) {
    if (!tool) return;
    // The home is taken from where the tool stands now, so call this while it is at its resting
    // place.
    setHomePosition(tool);
    tool->setTouchEnabled(touchOn);
    tool->addTouchEventListener(std::move(handler));
}

void StationForm::setUpButton(Widget* button, bool touchOn, std::function<void()> onTap) {
    if (!button) return;
    button->setTouchEnabled(touchOn);
    button->addTouchEventListener([onTap = std::move(onTap)](engine::Ref*, TouchType type) {
        // A tap counts on ENDED; a touch that is cancelled does nothing.
        if (type == TouchType::ENDED && onTap) onTap();
    });
}

// ---------------------------------------------------------------- drag and collision

engine::ActionTimeline* StationForm::runTimeline(engine::Node* node, const std::string& file) {
    if (!node) return nullptr;
    engine::ActionTimeline* timeline = engine::LayoutReader::createTimeline(file);
    // The timeline is attached to the node, but no clip is chosen here; the caller plays one on
    // the returned timeline.
    if (timeline) node->runAction(timeline);
    return timeline;
}

StationForm::TouchType StationForm::dragTool(Widget* tool, TouchType type) {
    if (!tool) return type;
    switch (type) {
        case TouchType::BEGAN:
            cancelGuide();
            // A return slide still under way would pull the tool out from under the finger, so it
            // is stopped before the tool is moved.
            tool->stopAllActions();
            snack::moveUnderFinger(tool, tool->getTouchBeganPosition());
            SoundManage::instance()->playSound(RES_SOUND_BUTTON);
            break;
        case TouchType::MOVED:
            cancelGuide();
            snack::moveUnderFinger(tool, tool->getTouchMovePosition());
            break;
        case TouchType::ENDED:
        // A cancelled touch goes home like a normal release, so the tool is not left where the
        // finger lost it.
        case TouchType::CANCELED:
            restoreWidgetPosition(tool, kToolReturn);
            break;
    }
    return type;
}

void StationForm::reanchorInPlace(engine::Node* tool, engine::Vec2 anchor) {
    if (!tool) return;
    const engine::Size size = tool->getContentSize();
    const engine::Vec2 from = tool->getAnchorPoint();
    tool->setAnchorPoint(anchor);
    tool->setPosition(tool->getPosition() +
                      engine::Vec2((anchor.x - from.x) * size.width * tool->getScaleX(),
                                   (anchor.y - from.y) * size.height * tool->getScaleY()));
}

// Tests the node's world position as a single point, not its box: a tool that merely overlaps the
// area with an edge does not hit.
bool StationForm::hits(const engine::Node* point, const engine::Node* area) {
    return point && hits(GTools::toWorldPoint(point), area);
}

bool StationForm::hits(engine::Vec2 worldPoint, const engine::Node* area) {
    return area && GTools::toWorldRect(area).containsPoint(worldPoint);
}

// The flag is nothing but a pending timer. The first claim schedules an empty callback and returns
// true; claims within the next hold seconds find it and return false. With hold at 0.5, a drag
// that keeps touching its target counts about twice a second, and nobody has to clear the flag.
bool StationForm::claimHit(const std::string& flag, float hold) {
    const std::string key = kBusyPrefix + flag;
    if (isScheduled(key)) return false;
    scheduleOnce([](float) {}, hold, key);
    return true;
}

bool StationForm::isBusy(const std::string& flag) const {
    return isScheduled(kBusyPrefix + flag);
}

// ---------------------------------------------------------------- guide

UIGuideForm* StationForm::guide() {
    return UIManager::instance()->find<UIGuideForm>(WINDOW_ID_GUIDE);
}

NavMenuForm* StationForm::navMenu() {
    return UIManager::instance()->find<NavMenuForm>(WINDOW_ID_NAV_MENU);
}

void StationForm::showGuide(const std::any&) {
    guide_.arm([this] { scheduledGuide(); });
}

void StationForm::showGuideAfter(float delay) {
    guide_.armAfter(delay, [this] { scheduledGuide(); });
}

// While the menu bar offers Next the step is done (or the layer has its pick), so the hand taps
// Next; otherwise the station's own hint for its guide state.
void StationForm::scheduledGuide() {
    NavMenuForm* menu = navMenu();
    engine::ui::Widget* next = menu ? menu->shownNext() : nullptr;
    UIGuideForm* overlay = guide();
    if (next && overlay) return overlay->showClick(GTools::toWorldPoint(next));
    onScheduleGuide(kGuideDelay);
}

void StationForm::cancelGuide() {
    guide_.cancel();
}

// ---------------------------------------------------------------- the ingredient list

std::vector<FQListItem*> StationForm::ingredientItems(int decorateType, int kind) {
    return FQListView::createItems(decorateType, kind, this, [this](FQListItem* item) {
        onSelectedItem(item);
        showSelected(item);
    });
}

FQListView* StationForm::addIngredientList(int decorateType) {
    list_ = FQListView::create(ingredientItems(decorateType), EItemType_Vertical);
    if (!list_) return nullptr;
    const engine::Size window = getWindowSize();
    // The list is placed at the window's right edge, 0.6 of the way up.
    list_->setPosition({window.width, window.height * kListHeight});
    addChild(list_);
    return list_;
}

void StationForm::showSelected(FQListItem* item) {
    if (list_) list_->selectItemsWithId(item ? item->getFId() : 0);
}

void StationForm::refresh(const std::any&) {
    // The notification's payload is not used; it just makes the list renew its items.
    if (list_) list_->freshItems();
}

// ---------------------------------------------------------------- endings

engine::Vec2 StationForm::windowCentre() const {
    return {getWindowSize().width / 2, getWindowSize().height / 2};
}

void StationForm::finishMiddleStep(const char* particle, int particleZ) {
    SoundManage::instance()->playSound(RES_SOUND_STEP_DONE);
    addParticleOnNode(particle, this, windowCentre(), particleZ);
    if (NavMenuForm* menu = navMenu()) menu->showNext({}, 0);
    showGuide();
}

void StationForm::offerNextLayer(std::function<void()> toNextLayer) {
    if (NavMenuForm* menu = navMenu()) menu->showNext(std::move(toNextLayer), 0);
    showGuide();
}

void StationForm::finishLastStep(const char* particle, int particleZ) {
    SoundManage::instance()->playSound(RES_SOUND_STEP_DONE);
    addParticleOnNode(particle, this, windowCentre(), particleZ);
    WelldoneForm* welldone = WelldoneForm::createInst();
    // Without its pop-up the snack is still served, so the order is never stuck.
    if (!welldone) return snack::serveSnackInHall();
    // The hall replaces this station, so the continuation must not reach back into it.
    welldone->setCallback([] { snack::serveSnackInHall(); });
    welldone->show();
}

namespace snack {
void serveSnackInHall() {
    if (GameScene* cafe = GameScene::running()) cafe->showWinForm(WINDOW_ID_HALL);
    snack::post(snack::ShowSnakeNotice{});
}
}  // namespace snack
