// The ingredient list of the decorating stations: a bar of FQListItem entries, vertical at the
// right edge of the screen (kind 1) or horizontal (kind 2, the donut station). It slides or
// fades in and out, swaps its items between a station's layers, and on every showing first
// scrolls itself from its far end back to the start, so the player sees there is more; taps
// are taken only once that overview has finished. Arrows say which way there is more to see.
#pragma once

#include <vector>

#include "engine/core/ActionInterval.h"
#include "engine/ui/ListView.h"
#include "stations/FQListItem.h"

class FQListView : public engine::ui::Widget {
public:
    static constexpr const char* kLayout = "ui/Node_ItemListBar.csb";
    // The overview scroll moves this many percent of the scroll range a frame.
    static constexpr float kOverviewStep = 1.5f;
    static constexpr float kSlideTime = 1.0f;
    static constexpr float kResetPause = 1.0f;

    static FQListView* create(const std::vector<FQListItem*>& items, int kind);
    // One item of that kind per decoration of the type, in table order, each owned by the form
    // and calling back `onPicked` (the station's onSelectedItem then showSelected).
    static std::vector<FQListItem*> createItems(int decorateType, int kind, Form* owner,
                                                const FQListItem::Callback& onPicked);

    void resetItems(const std::vector<FQListItem*>& items);
    void showAni();
    void hideAni();
    void setItemsClickEnabled(bool enabled);
    void freshItems();
    void overviewListView();
    // Marks exactly the items with that decoration id as selected (none for 0).
    void selectItemsWithId(int fid);

    [[nodiscard]] bool getIsTouch() const { return isTouch_; }
    void setIsTouch(bool touch) { isTouch_ = touch; }
    [[nodiscard]] int getItemType() const { return kind_; }
    [[nodiscard]] const std::vector<engine::RefPtr<FQListItem>>& getItems() const { return items_; }
    [[nodiscard]] FQListItem* getItemById(int fid) const;
    [[nodiscard]] engine::ui::Widget* getBar() const { return bar_; }
    [[nodiscard]] engine::ui::ListView* getListView() const { return list_; }
    [[nodiscard]] float getOverviewPercent() const { return overview_; }
    [[nodiscard]] bool isOverviewRunning() const { return overviewRunning_; }
    [[nodiscard]] const char* typeName() const override { return "FQListView"; }

    void onTouchScrollCallback(engine::Ref* sender, engine::ui::ScrollView::EventType type);

private:
    bool initWithItems(const std::vector<FQListItem*>& items, int kind);
    void fillList();
    void stepOverview();
    void finishOverview(bool scrolled);
    void stopMotion();
    void setArrows(bool up, bool down);
    [[nodiscard]] bool isHorizontal() const { return kind_ == EItemType_Horizontal; }
    [[nodiscard]] bool contentOverflows() const;
    [[nodiscard]] engine::FiniteTimeAction* slide(bool in) const;

    int kind_ = EItemType_Vertical;
    std::vector<engine::RefPtr<FQListItem>> items_;
    engine::Node* node_ = nullptr;
    engine::ui::Widget* bar_ = nullptr;
    engine::ui::ListView* list_ = nullptr;
    engine::ui::Widget* toUp_ = nullptr;
    engine::ui::Widget* toDown_ = nullptr;
    float overview_ = 100;
    bool overviewRunning_ = false;
    bool isTouch_ = false;
    bool firstOverviewDone_ = false;
};
