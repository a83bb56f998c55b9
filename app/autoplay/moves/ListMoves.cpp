// The ingredient list of the decorating stations: one pick a layer. A coin-locked decoration is
// bought once a day when the coins allow (its tap opens the unlock screen; the pop-ups are
// answered in TitleMoves), then picked; otherwise a free one, chosen by the seed. An item
// outside the list's window is scrolled into it first.
#include <algorithm>
#include <vector>

#include "Entity/ItemList.h"
#include "app/autoplay/Moves.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/automation/NodeQuery.h"
#include "stations/FQListView.h"

namespace autoplay {
namespace {

struct Entry {
    FQListItem* item;
    bool locked;
    int price;  // coins, 0 when it cannot be bought
};

FQListView* listInFront() {
    FQListView* found = nullptr;
    engine::forEachVisibleInDrawOrder(engine::Director::instance().getRunningScene(),
                                      [&](engine::Node* n) {
                                          if (auto* list = dynamic_cast<FQListView*>(n))
                                              found = list;
                                      });
    return found;
}

std::vector<Entry> entriesOf(const FQListView& list) {
    std::vector<Entry> entries;
    for (const auto& ref : list.getItems()) {
        FQListItem* item = ref.get();
        const bool locked =
            Sight::partOf(item, "Img_CoinLock") || Sight::partOf(item, "Img_VideoLock");
        const Decoration* record = ItemList::getInstance()->getDecorationByTypeAndIndex(
            item->getFType(), item->getFId() - 1);
        entries.push_back({item, locked, record ? record->coin : 0});
    }
    return entries;
}

const Entry* choose(Table& table, const std::vector<Entry>& entries) {
    for (const Entry& e : entries)
        if (e.item->getName() == table.buying && !e.locked) return &e;
    if (table.boughtOnDay != Sight::day()) {
        for (const Entry& e : entries) {
            if (e.locked && e.price > 0 && e.price <= Sight::coins()) {
                table.buying = e.item->getName();
                return &e;
            }
        }
    }
    std::vector<const Entry*> free;
    for (const Entry& e : entries)
        if (!e.locked) free.push_back(&e);
    return free.empty() ? nullptr
                        : free[static_cast<size_t>(table.pick(static_cast<int>(free.size())))];
}

// Drags the list so that the item comes into its window; false when it is in it already.
bool scrollList(Plan& plan, const FQListView& list, const FQListItem& item) {
    const engine::ui::ListView* view = list.getListView();
    if (!view) return false;
    const engine::Vec2 middle = Sight::pointOf(view);
    const engine::Vec2 target = Sight::pointOf(&item);
    const engine::Rect frame = engine::frameRectOf(*view);
    const float scale = engine::Director::instance().getWinSize().width /
                        engine::Director::instance().getFrameSize().width;
    const float halfW = frame.size.width * scale / 2 * 0.8f,
                halfH = frame.size.height * scale / 2 * 0.8f;
    engine::Vec2 shift{0, 0};
    if (std::abs(target.y - middle.y) > halfH)
        shift.y = std::clamp(middle.y - target.y, -halfH, halfH);
    if (std::abs(target.x - middle.x) > halfW)
        shift.x = std::clamp(middle.x - target.x, -halfW, halfW);
    if (shift.x == 0 && shift.y == 0) return false;
    plan.drag(at(middle.x - shift.x / 2, middle.y - shift.y / 2),
              at(middle.x + shift.x / 2, middle.y + shift.y / 2), 0.5)
        .wait(1);
    return true;
}

}  // namespace

bool listReady() {
    const FQListView* list = listInFront();
    if (!list || list->isOverviewRunning() || list->getItems().empty()) return false;
    return list->getItems().front()->getIsClick();
}

void listPick(Table& table, Plan& plan, const std::string& layer) {
    plan.about(plan.screen(), "a pick from the list: " + layer);
    FQListView* list = listInFront();
    if (!listReady()) {
        plan.wait(0.3);
        return;
    }
    const std::vector<Entry> entries = entriesOf(*list);
    const Entry* entry = choose(table, entries);
    if (!entry) {
        plan.giveUp("nothing in the list can be picked");
        return;
    }
    if (scrollList(plan, *list, *entry->item)) return;
    FQListItem* item = entry->item;
    const std::string name = item->getName();
    if (!entry->locked && name == table.buying) {
        table.buying.clear();
        table.boughtOnDay = Sight::day();
        table.bought.insert(name);
    }
    plan.about(plan.screen(), (entry->locked ? "buying " : "picking ") + name);
    plan.tap(NodePlace{
                 [item] { return Sight::partOf(item->getParent(), item->getName()); }, name, {}})
        .wait(0.8);
}

void pressNext(Plan& plan) {
    plan.about(plan.screen(), "the Next button");
    plan.wait(0.3).tap(on("Btn_Next")).wait(1.5);
}

}  // namespace autoplay
