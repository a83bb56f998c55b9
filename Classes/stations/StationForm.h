// The base of every cooking station: the layout set-up (content panel, desk, background), tools
// with home positions dragged under the finger, collision tests by panels, per-hit busy flags,
// the guide hints on their own schedule, and the two endings of a step (Next, or the well-done
// pop-up that hands the snack back to the hall). docs/stations.md shows how to build on it.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "frame/Form.h"
#include "frame/ToolDrag.h"

namespace engine {
class ActionTimeline;
namespace ui {
class ImageView;
}
}  // namespace engine

class FQListItem;
class FQListView;
class NavMenuForm;
class UIGuideForm;

class StationForm : public Form {
public:
    using TouchType = engine::ui::Widget::TouchEventType;
    static constexpr float kGuideDelay = snack::GuideSchedule::kDelay;
    static constexpr float kGuideRearm = 0.5f;  // after a release, before the guide waits
    static constexpr float kToolReturn = 0.2f;  // a released tool glides home
    static constexpr int kDoneParticleZ = 100;

    explicit StationForm(WINDOW_ID id);
    ~StationForm() override;

    // Form::init, then createUI().
    bool init() override;
    // Loads the layout, sets it up and ends with initData(); false fails the station's creation.
    virtual bool createUI() = 0;

    // --- guide contract ---
    void showGuide(const std::any& object = {});
    // showGuide after a delay (the re-arm after a release); cancelGuide cancels it too.
    void showGuideAfter(float delay);
    void cancelGuide();
    virtual void onScheduleGuide(float dt) = 0;
    [[nodiscard]] int getGuideState() const { return guideState_; }
    void setGuideState(int state) { guideState_ = state; }

    [[nodiscard]] engine::Node* getRoot() const { return root_; }
    [[nodiscard]] FQListView* getList() const { return list_; }
    [[nodiscard]] const char* typeName() const override { return "StationForm"; }

    // --- the ingredient list of a decorating station ---
    // A tap on an unlocked item of the list: the station's choice, then showSelected.
    virtual void onSelectedItem(FQListItem* item) { (void)item; }
    // Marks the items of the tapped item's decoration in the list; null unmarks them all.
    virtual void showSelected(FQListItem* item);
    // An item unlocked elsewhere loses its lock mark.
    void refresh(const std::any& object) override;

    // --- collision ---
    // The world position of `point` lies in the world rectangle of `area`.
    static bool hits(const engine::Node* point, const engine::Node* area);
    static bool hits(engine::Vec2 worldPoint, const engine::Node* area);

protected:
    // Steps 1 to 4 of every station: load and add the layout, centre "Panel_Content" at the
    // bottom, stretch "Img_Desk" across the window, scale "Img_Bg" to it. False (logged) when the
    // file cannot be read.
    bool loadLayout(const std::string& file);
    // The same on a tree already built (tests build one in code).
    void setUpLayout(engine::Node* root);
    // A widget of the layout that the station needs; a missing one is logged with the layout's
    // name (the station then runs without it).
    engine::ui::Widget* need(const std::string& name) const;
    engine::ui::Widget* need(engine::Node* parent, const std::string& name) const;

    // Runs the timeline of the layout `file` on `node` (where that layout is embedded) and
    // returns it, stopped at its first frame; null (logged) when the file cannot be read.
    engine::ActionTimeline* runTimeline(engine::Node* node, const std::string& file);

    // A draggable tool: its home position recorded, its touches sent to `handler`.
    void setUpTool(engine::ui::Widget* tool, bool touchOn,
                   std::function<void(engine::Ref*, TouchType)> handler);
    // A tap target: its touch-end sent to `onTap`.
    void setUpButton(engine::ui::Widget* button, bool touchOn, std::function<void()> onTap);

    // The shared part of a drag: a touch-down cancels the guide, jumps the tool under the finger
    // and plays the pick-up sound; a move cancels the guide and follows the finger; a release
    // glides the tool home. Returns the type so that the station adds its own part.
    TouchType dragTool(engine::ui::Widget* tool, TouchType type);
    static bool isRelease(TouchType type) {
        return type == TouchType::ENDED || type == TouchType::CANCELED;
    }
    // Holds an upright tool by another point (a pourer tipped about its spout is held by its
    // middle again to go home) without moving its picture.
    static void reanchorInPlace(engine::Node* tool, engine::Vec2 anchor);

    // A hit that must act once per `hold` seconds: true (and busy) when the flag was free; the
    // flag frees itself after `hold` on its own timer.
    bool claimHit(const std::string& flag, float hold);
    [[nodiscard]] bool isBusy(const std::string& flag) const;

    // --- endings ---
    // A middle step: the step sound, the finish burst, the menu bar's Next to the next station.
    void finishMiddleStep(const char* particle, int particleZ);
    // A layer of a list step: the menu bar's Next, calling `toNextLayer` when pressed.
    void offerNextLayer(std::function<void()> toNextLayer);
    // The last step: the step sound, the burst, then the well-done pop-up that returns to the
    // hall and serves the snack.
    void finishLastStep(const char* particle, int particleZ);

    // The station's list of the decorations of `decorateType`, at (window width, 0.6 x window
    // height), its bar out of view until `showAni`. Null (logged by the list) if it cannot load.
    FQListView* addIngredientList(int decorateType);
    // The items of another layer for `FQListView::resetItems`, calling back as above; a list of
    // another kind (the donut station's horizontal one) asks for items of its kind.
    std::vector<FQListItem*> ingredientItems(int decorateType, int kind = 1 /* vertical */);

    [[nodiscard]] engine::Vec2 windowCentre() const;
    [[nodiscard]] static UIGuideForm* guide();
    [[nodiscard]] static NavMenuForm* navMenu();

    engine::Node* root_ = nullptr;
    engine::ui::Widget* content_ = nullptr;  // "Panel_Content"
    int guideState_ = 0;
    FQListView* list_ = nullptr;  // the ingredient list, on decorating stations

private:
    void scheduledGuide();

    std::string layoutName_;
    snack::GuideSchedule guide_;
};

// What every station adds to the base for itself: `createInst()` and `scene()` (the station on its
// own scene; the café usually shows stations inside its own scene instead). A station derives from
// StationFormOf<itself> and passes its window id on.
template <class T>
class StationFormOf : public StationForm {
public:
    using StationForm::StationForm;
    static T* createInst() { return makeForm<T>(); }
    static engine::Scene* scene() {
        engine::Scene* scene = engine::Scene::create();
        if (T* form = createInst()) scene->addChild(form);
        return scene;
    }
};

namespace snack {
// What the well-done pop-up's close does after a last step (and the menu bar's Next on one): the
// hall comes back and is told to serve the job's snack.
void serveSnackInHall();
}  // namespace snack
