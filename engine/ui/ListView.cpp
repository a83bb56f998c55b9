// List views: the item list and the layout of items along the list.
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine::ui {

namespace {
// Keeps an ordered list of items beside the scroll view's children and lays them out one after
// another, along the vertical or horizontal axis. Changes to the items, margin, gravity or
// direction end in refreshView, which measures the items, resizes the inner container and then
// places each one. Sizes include the item's scale, so a scaled item takes up the room it visibly
// fills.
Size scaledSize(const Node& node) {
    const Size size = node.getContentSize();
    return {size.width * node.getScaleX(), size.height * node.getScaleY()};
}
}  // namespace

// ---------------------------------------------------------------- items

void ListView::pushBackCustomItem(Widget* item) {
    insertCustomItem(item, static_cast<ssize_t>(items_.size()));
}

void ListView::insertCustomItem(Widget* item, ssize_t index) {
    if (!item || item->getParent()) return;
    // Clamps to a valid slot: in a list of 5, -3 becomes 0 and 99 becomes 5. The negative case
    // must be caught before the cast, which would turn it into a huge number and put the item
    // last.
    const size_t at = std::min(static_cast<size_t>(std::max<ssize_t>(index, 0)), items_.size());
    // Calls the base version, because this class's addChild would also append the item to items_.
    ScrollView::addChild(item, item->getLocalZOrder(), item->getTag());
    items_.insert(items_.begin() + static_cast<ssize_t>(at), item);
    refreshView();
}

void ListView::addChild(Node* child, int localZOrder, int tag) {
    auto* item = dynamic_cast<Widget*>(child);
    ScrollView::addChild(child, localZOrder, tag);
    // A child that is not a widget is still added to the scroll view but takes no part in the
    // layout.
    if (item) items_.push_back(item);
    refreshView();
}

void ListView::addChild(Node* child, int localZOrder, const std::string& name) {
    child->setName(name);
    addChild(child, localZOrder, child->getTag());
}

void ListView::removeChild(Node* child, bool cleanup) {
    // Done before the base call, which may drop the last reference to the child. A child that is
    // not a widget casts to null and matches nothing, since null is never stored.
    std::erase(items_, dynamic_cast<Widget*>(child));
    ScrollView::removeChild(child, cleanup);
    refreshView();
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    items_.clear();
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    refreshView();
}

void ListView::removeItem(ssize_t index) {
    if (Widget* item = getItem(index)) removeChild(item, true);
}

void ListView::removeLastItem() {
    // For an empty list the index is -1, which getItem answers with null, so nothing happens.
    removeItem(static_cast<ssize_t>(items_.size()) - 1);
}

void ListView::removeAllItems() {
    removeAllChildrenWithCleanup(true);
}

Widget* ListView::getItem(ssize_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= items_.size()) return nullptr;
    return items_[static_cast<size_t>(index)];
}

ssize_t ListView::getIndex(const Widget* item) const {
    const auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : it - items_.begin();
}

// ---------------------------------------------------------------- layout

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    refreshView();
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    refreshView();
}

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    refreshView();
}

bool ListView::isVertical() const {
    // Every direction other than HORIZONTAL is laid out from top to bottom.
    return getDirection() != Direction::HORIZONTAL;
}

float ListView::contentLength() const {
    float length = 0;
    for (const Widget* item : items_) {
        const Size size = scaledSize(*item);
        length += isVertical() ? size.height : size.width;
    }
    // Margins go only between items: three of length 20 with a margin of 5 make 70. The check also
    // keeps size() - 1 from wrapping around on an empty list.
    if (!items_.empty()) length += margin_ * static_cast<float>(items_.size() - 1);
    return length;
}

// The inner container is resized first (it keeps its top in place), then every item is placed
// from the start of the content.
void ListView::refreshView() {
    // onInnerContainerSizeChanged calls back into this method, so laying_ stops the resize below
    // from starting a second layout inside the first.
    if (laying_ || !getInnerContainer()) return;
    laying_ = true;
    const Size view = getContentSize();
    const float length = contentLength();
    setInnerContainerSize(isVertical() ? Size(view.width, length) : Size(length, view.height));
    // y points up, so a vertical list starts at the container's top edge. The height is read back
    // rather than taken from length, so items start at the top even if the container is taller
    // than asked.
    float cursor = isVertical() ? getInnerContainerSize().height : 0;
    for (Widget* item : items_) placeItem(item, cursor);
    laying_ = false;
}

void ListView::onInnerContainerSizeChanged() {
    refreshView();
}

void ListView::placeItem(Widget* item, float& cursor) const {
    const Size size = scaledSize(*item);
    const Size inner = getInnerContainerSize();
    const Vec2 anchor = item->getAnchorPoint();
    Vec2 corner;  // bottom-left of the item's box
    if (isVertical()) {
        // Moves down by the item before placing it. From a height of 100 with a margin of 5, items
        // of 30 and 20 get their bottoms at 70 and 45.
        cursor -= size.height;
        corner.y = cursor;
        cursor -= margin_;
        corner.x = gravity_ == Gravity::LEFT    ? 0
                   : gravity_ == Gravity::RIGHT ? inner.width - size.width
                                                : (inner.width - size.width) / 2;
    } else {
        corner.x = cursor;
        cursor += size.width + margin_;
        corner.y = gravity_ == Gravity::BOTTOM ? 0
                   : gravity_ == Gravity::TOP  ? inner.height - size.height
                                               : (inner.height - size.height) / 2;
    }
    // A node's position is where its anchor lies, so the corner is shifted by the anchor's share
    // of the scaled size: 20 for a width of 40 and an anchor of 0.5.
    item->setPosition(corner.x + anchor.x * size.width, corner.y + anchor.y * size.height);
}

}  // namespace engine::ui
