#include "Entity/ItemList.h"

#include <algorithm>

#include "Entity/ConfigDataCenter.h"
#include "Entity/HallDots.h"
#include "Entity/JsonFields.h"
#include "data/SaveId.h"
#include "engine/core/UserDefault.h"
#include "frame/GTools.h"

namespace {
constexpr int kLoginDays = 7;
constexpr int kSecondsPerDay = 86400;

// Appends in table order, which the lookups by index and the choice among duplicates depend on.
template <class Record, class Container>
void readAll(const rapidjson::Value* document, Container& out) {
    config::forEachObject(document, [&](const auto& e) { out.push_back(Record::from(e)); });
}

// The result points into items and not to a copy, so items has to outlive it. With several matches
// the first in table order is returned.
template <class Container, class Pred>
auto firstWhere(const Container& items, Pred pred) -> decltype(&*items.begin()) {
    auto it = std::find_if(items.begin(), items.end(), pred);
    return it == items.end() ? nullptr : &*it;
}
}  // namespace

ItemList* ItemList::getInstance() {
    static ItemList* list = [] {
        ConfigDataCenter* c = ConfigDataCenter::instance();
        const Tables tables{c->loginreward(), c->dailyTask(), c->decoration(),     c->pot(),
                            c->deskPath(),    c->snacks(),    c->analyticsEvent(), c->ad()};
        return new ItemList(tables, hall_dots::dotsByChildTag());
    }();
    return list;
}

ItemList::ItemList(const Tables& tables, const std::map<std::string, engine::Vec2>& dots) {
    readAll<LoginRewardItem>(tables.loginReward, loginRewards_);
    config::forEachObject(tables.dailyTask, [&](const auto& e) {
        DailyTask task = DailyTask::from(e);
        // The day is the key, and a second task for a day already stored is ignored.
        dailyTasks_.emplace(task.id, std::move(task));
    });
    readAll<Decoration>(tables.decoration, decorations_);
    readAll<Pot>(tables.pot, pots_);
    // The table gives only the name of each dot, so the coordinates are joined in here. The names
    // have to match those of the map, which getInstance builds from the child tags as "Dot_<tag>".
    for (Pot& pot : pots_) {
        if (auto it = dots.find(pot.dot); it != dots.end()) pot.position = it->second;
    }
    readAll<DeskPath>(tables.deskPath, deskPaths_);
    readAll<Snacks>(tables.snacks, snacks_);
    readAll<AnalyticsEvent>(tables.analyticsEvent, events_);
    readAll<AdItem>(tables.ad, ads_);
}

const DailyTask* ItemList::getDailyTaskByDay(int day) const {
    auto it = dailyTasks_.find(day);
    return it == dailyTasks_.end() ? nullptr : &it->second;
}

std::vector<const Decoration*> ItemList::getDecorationByType(int type) const {
    std::vector<const Decoration*> found;
    for (const Decoration& d : decorations_) {
        if (d.type == type) found.push_back(&d);
    }
    return found;
}

// index counts from 0 among the decorations of this type, not over the whole table: if the table
// holds types 4, 5, 4, then type 4 with index 1 is its third entry. An index outside that range
// gives null.
const Decoration* ItemList::getDecorationByTypeAndIndex(int type, int index) const {
    if (index < 0) return nullptr;
    const std::vector<const Decoration*> ofType = getDecorationByType(type);
    return static_cast<size_t>(index) < ofType.size() ? ofType[index] : nullptr;
}

const Decoration* ItemList::getDecorationByKey(const std::string& key) const {
    return firstWhere(decorations_, [&](const Decoration& d) { return d.key == key; });
}

const Pot* ItemList::getPotByID(int id) const {
    return firstWhere(pots_, [&](const Pot& p) { return p.id == id; });
}

// Both id and desk tag have to match, so the same id can have a separate route for each desk.
const DeskPath* ItemList::getDeskPathByID(int id, int tag) const {
    return firstWhere(deskPaths_,
                      [&](const DeskPath& d) { return d.id == id && d.deskTag == tag; });
}

const Snacks* ItemList::getSnacksByID(int id) const {
    return firstWhere(snacks_, [&](const Snacks& s) { return s.id == id; });
}

const LoginRewardItem* ItemList::getLoginRewardByDay(int day) const {
    return firstWhere(loginRewards_, [&](const LoginRewardItem& r) { return r.id == day; });
}

const AdItem* ItemList::getAdById(int id) const {
    return firstWhere(ads_, [&](const AdItem& a) { return a.id == id; });
}

const AdItem* ItemList::getAdByPos(const std::string& pos) const {
    return firstWhere(ads_, [&](const AdItem& a) { return a.posId == pos; });
}

bool ItemList::isLoginRewardAvailable() const {
    const int64_t since = GTools::secondsSince(getLastLoginTime());
    if (since <= 0) return false;  // a clock set back before the last reward gives nothing
    return since > kSecondsPerDay - 1 && getLoginDay() < kLoginDays;
}

int64_t ItemList::getLastLoginTime() const {
    return engine::UserDefault::instance().getInteger64ForKey(kSaveKeyLoginDateTime, 0);
}

int ItemList::getLoginDay() const {
    return engine::UserDefault::instance().getIntegerForKey(kSaveKeyLoginDay, 0);
}

void ItemList::saveLastLoginTime(int day, int64_t time) {
    engine::UserDefault& store = engine::UserDefault::instance();
    store.setIntegerForKey(kSaveKeyLoginDay, day);
    store.setInteger64ForKey(kSaveKeyLoginDateTime, time);
    store.flush();
}
