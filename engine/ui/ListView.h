// A list: a scroll view whose children are items laid out one after another (top to bottom,
// or left to right for a horizontal list) with a margin between them, each placed across the
// list by the gravity. The content grows with the items; the list lays itself out at once on
// every change of its items and again on refreshView (after an item changed size). Gravity
// across a vertical list is LEFT, RIGHT or (any other value) centred; across a horizontal list
// TOP, BOTTOM or centred.
#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine::ui {

class ListView : public ScrollView {
public:
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

    static ListView* create() { return createAutoreleased<ListView>(); }

    // Items are widgets; adding a child adds an item at the end.
    void pushBackCustomItem(Widget* item);
    // At `index` (the end when beyond it).
    void insertCustomItem(Widget* item, ssize_t index);
    void removeItem(ssize_t index);
    void removeLastItem();
    void removeAllItems();
    [[nodiscard]] Widget* getItem(ssize_t index) const;
    [[nodiscard]] const std::vector<Widget*>& getItems() const { return items_; }
    // -1 when the widget is not an item of this list.
    [[nodiscard]] ssize_t getIndex(const Widget* item) const;

    void setItemsMargin(float margin);
    [[nodiscard]] float getItemsMargin() const { return margin_; }
    void setGravity(Gravity gravity);
    [[nodiscard]] Gravity getGravity() const { return gravity_; }
    void setDirection(Direction direction) override;
    // Lays the items out again.
    void refreshView();

    using ScrollView::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    [[nodiscard]] const char* typeName() const override { return "ListView"; }

protected:
    void onInnerContainerSizeChanged() override;

private:
    [[nodiscard]] bool isVertical() const;
    [[nodiscard]] float contentLength() const;
    void placeItem(Widget* item, float& cursor) const;

    std::vector<Widget*> items_;  // children of the inner container, so kept alive by it
    float margin_ = 0;
    Gravity gravity_ = Gravity::CENTER_HORIZONTAL;
    bool laying_ = false;
};

}  // namespace engine::ui
