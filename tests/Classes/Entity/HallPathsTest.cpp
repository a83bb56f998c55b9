// [Entity][HallPaths] The customers' shipped routes (Pot.json, DeskPath.json, Path.json) against
// the hall's dot layout ui/UI_Hall_Path.csb, read from the build tree through the game's
// catalogues: every seat and bar slot has a way in and out, every point is a dot of the
// layout, walks keep to the aisles and clear of the furniture the layout's plan panels give,
// draw order follows depth, and the door opens and closes where the door is.
// The plan is docs/hall.md; the files come from tools/hall/make_hall.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Entity/ConfigDataCenter.h"
#include "Entity/ItemList.h"
#include "Entity/JsonFields.h"
#include "Entity/PathList.h"
#include "engine/anim/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "support/GameResources.h"

namespace {

using DotMap = std::map<std::string, engine::Vec2>;

// Step codes of the customer's walk.
constexpr int kPlace = 0, kWalk = 1, kBar = 2, kOpenDoor = 3, kCloseDoor = 4, kSit = 5;
// Seats and bar slots both count from 1. The tests go through every seat with every slot, in and
// out, so 8 * 4 * 2 = 64 ways.
constexpr int kSeats = 8, kSlots = 4;
constexpr float kWalkSpeed = 100;       // points per second, as the customer moves
constexpr float kFirstScreen = 960;     // the hall opens scrolled to its left end
constexpr size_t kBraceListText = 127;  // how much of a brace list is read

// Ways are numbered in pairs, odd in and even out: seat 1 comes in by way 1 and leaves by way 2,
// seat 8 uses 15 and 16.
int wayIn(int seat) {
    return 2 * seat - 1;
}
int wayOut(int seat) {
    return 2 * seat;
}
// Two neighbouring seats share a desk through integer division: seats 1 and 2 give 2 / 2 = 1 and 3
// / 2 = 1, seats 7 and 8 give desk 4.
int deskOf(int seat) {
    return (seat + 1) / 2;
}
std::string chairName(int seat) {
    return "Img_Chair" + std::to_string(seat);
}
std::string deskName(int seat) {
    return "Img_Desk" + std::to_string(deskOf(seat));
}

// A rectangle of the hall; insides meet only when they overlap by more than an edge.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    static Box of(const engine::Rect& r) {
        return {r.getMinX(), r.getMinY(), r.getMaxX(), r.getMaxY()};
    }
    [[nodiscard]] bool overlaps(const Box& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    // Edges count here, so a point on the common border of two adjoining floor panels is still on
    // the floor.
    [[nodiscard]] bool contains(engine::Vec2 p) const {
        return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
    }
    // Edges do not count here, so a walk may run exactly along the border of a footprint.
    [[nodiscard]] bool inside(engine::Vec2 p) const {
        return p.x > x0 && p.x < x1 && p.y > y0 && p.y < y1;
    }
};

// A piece of furniture: its picture with its z-order in the hall and, unless one walks
// through it (the door), its footprint on the floor.
struct Piece {
    Box picture;
    int z = 0;
    // Filled from Panel_Floor in a second pass over the layout. A piece without an entry there
    // keeps this empty and is no obstacle to a walk.
    std::optional<Box> floor;
};

// What the layout gives: the two dot maps the catalogues take, and the plan panels.
struct Plan {
    // Both are keyed "Dot_<number>": byTag takes the number from a child's tag and feeds the
    // ItemList, byName goes by the node's own name and feeds the PathList.
    DotMap byTag, byName;
    std::vector<std::string> childNames;
    std::vector<int> childTags;
    std::map<std::string, Piece> pieces;
    // Borrowed nodes of the tree that the fixture's layout_ holds, kept because the snack spots
    // are looked up among a desk's children.
    std::map<std::string, engine::Node*> desks;
    std::vector<Box> walkable;
    float halfWidth = 0, height = 0;  // a standing customer's body around its feet
};

// One step of a way, as the customer code reads it from its desk path.
struct Step {
    int code = 0;
    // Borrowed from the fixture's items_. It is not null in what steps() returns, because a
    // missing pot makes that whole way empty.
    const Pot* pot = nullptr;
    int facing = 0;
};

// A stretch the customer walks, with the z-order it takes for it.
struct Segment {
    engine::Vec2 from, to;
    // Both are taken from the step the stretch leads to, not from the one it starts at.
    int z = 0, facing = 0;
    // Index within the way of the walking step that made this stretch, so it can be compared with
    // the indexes of the door steps and with the way's length.
    size_t step = 0;
};

std::string where(int seat, int slot, bool out) {
    return std::string(out ? "way out" : "way in") + " of seat " + std::to_string(seat) +
           " (bar slot " + std::to_string(slot) + ")";
}

// Calls f for each direct child of the named panel. The fatal assertion on a missing panel leaves
// this helper alone, and the caller goes on with its next panel.
void readPanel(engine::Node* root, const char* name, const std::function<void(engine::Node*)>& f) {
    engine::Node* panel = engine::ui::Widget::seekWidgetByName(root, name);
    ASSERT_NE(panel, nullptr) << "no " << name << " in the hall's dot layout";
    for (const auto& child : panel->getChildren()) f(child.get());
}

// Holds the layout's plan and the two catalogues built on it. A test usually turns a desk path
// into steps with steps(), those into walked stretches with walkOf(), and then measures the
// stretches against the furniture, floor and body size in plan_.
class HallPaths : public testing_support::GameResourcesTest {
protected:
    void SetUp() override {
        GameResourcesTest::SetUp();
        // Tables and layouts kept from an earlier test in the same process are dropped before
        // anything is opened, so each test starts from the files.
        JsonReader::instance()->purgeAll();
        engine::LayoutReader::purgeCache();
        layout_ = engine::LayoutReader::createNode("ui/UI_Hall_Path.csb");
        ASSERT_TRUE(layout_) << "ui/UI_Hall_Path.csb is missing or broken";
        // Must come before the two lists are built, since they are handed the dot maps that this
        // fills.
        readPlan();
        ConfigDataCenter* tables = ConfigDataCenter::instance();
        ASSERT_NE(tables->pot(), nullptr) << "config/Pot.json is missing or broken";
        ASSERT_NE(tables->deskPath(), nullptr) << "config/DeskPath.json is missing or broken";
        ASSERT_NE(tables->path(), nullptr) << "config/Path.json is missing or broken";
        // Built in place here, not as a plain member, because the dot map exists only after the
        // layout has been read. The tables not named keep their defaults, as these tests use pots
        // and desk paths alone.
        items_.emplace(ItemList::Tables{.pot = tables->pot(), .deskPath = tables->deskPath()},
                       plan_.byTag);
        paths_.emplace(tables->path(), plan_.byName);
    }
    void TearDown() override {
        // Drops the fixture's hold on the layout before the base class undoes its own set-up. The
        // node pointers in plan_.desks must not be used from here on.
        layout_ = {};
        JsonReader::instance()->purgeAll();
        GameResourcesTest::TearDown();
    }

    // The dot maps as the catalogues read the layout: every child of "Panel_Path" by its tag,
    // and "Dot_0" to "Dot_30" by name anywhere below it.
    void readPlan() {
        engine::Node* root = layout_.get();
        engine::Node* path = engine::ui::Widget::seekWidgetByName(root, "Panel_Path");
        ASSERT_NE(path, nullptr) << "no Panel_Path in the hall's dot layout";
        for (const auto& child : path->getChildren()) {
            plan_.childNames.push_back(child->getName());
            plan_.childTags.push_back(child->getTag());
            // The key comes from the tag whatever the child is called: tag 12 gives "Dot_12". A
            // second child with the same tag overwrites the first, which the layout test notices
            // by comparing the map's size with the number of children.
            plan_.byTag["Dot_" + std::to_string(child->getTag())] = child->getPosition();
        }
        for (int n = 0; n <= 30; ++n) {
            const std::string name = "Dot_" + std::to_string(n);
            // A number without a dot is simply left out of the map; the tests that need it report
            // the gap.
            if (auto* dot = engine::ui::Widget::seekWidgetByName(path, name)) {
                plan_.byName[name] = dot->getPosition();
            }
        }
        readPanel(root, "Panel_Furniture", [&](engine::Node* n) {
            if (n->getContentSize().width <= 0) return;  // a point, not a picture
            // The footprint stays empty for now; the Panel_Floor pass below adds it by name.
            plan_.pieces[n->getName()] = {Box::of(n->getBoundingBox()), n->getLocalZOrder(), {}};
            // rfind with position 0 matches at the start of the name only, so this asks whether
            // the name begins with "Img_Desk".
            if (n->getName().rfind("Img_Desk", 0) == 0) plan_.desks[n->getName()] = n;
        });
        // Has to follow the furniture pass, because footprints are attached to pieces already
        // recorded. The count check keeps operator[] from quietly creating a piece without a
        // picture, and its failure skips just this child.
        readPanel(root, "Panel_Floor", [&](engine::Node* n) {
            ASSERT_EQ(plan_.pieces.count(n->getName()), 1u) << n->getName() << " has no picture";
            plan_.pieces[n->getName()].floor = Box::of(n->getBoundingBox());
        });
        readPanel(root, "Panel_Walkable",
                  [&](engine::Node* n) { plan_.walkable.push_back(Box::of(n->getBoundingBox())); });
        engine::Node* body = engine::ui::Widget::seekWidgetByName(root, "Panel_Body");
        ASSERT_NE(body, nullptr);
        // Halved because body() centres the customer on its feet horizontally.
        plan_.halfWidth = body->getContentSize().width / 2;
        plan_.height = body->getContentSize().height;
    }

    // An unknown name fails the test but still yields a usable empty piece, so callers need no
    // null check. That piece is static because a reference to it is returned, and its missing
    // footprint stops callers that assert on one.
    [[nodiscard]] const Piece& piece(const std::string& name) const {
        static const Piece none;
        auto it = plan_.pieces.find(name);
        EXPECT_NE(it, plan_.pieces.end()) << "the plan has no " << name;
        return it == plan_.pieces.end() ? none : it->second;
    }
    // The feet are the middle of the bottom edge and y grows upwards. With a half width of 40 and
    // a height of 200, feet at 500, 300 give a box from 460 to 540 across and from 300 to 500 up.
    [[nodiscard]] Box body(engine::Vec2 feet) const {
        return {feet.x - plan_.halfWidth, feet.y, feet.x + plan_.halfWidth, feet.y + plan_.height};
    }

    // The steps of a way; empty (with a failure) when the desk path or a point is missing.
    [[nodiscard]] std::vector<Step> steps(int way, int slot) const {
        const DeskPath* d = items_->getDeskPathByID(way, slot);
        EXPECT_NE(d, nullptr) << "no desk path " << way << " for bar slot " << slot;
        // The ASSERT macros of gtest need a function that returns void, so this helper reports
        // with EXPECT and then returns by hand.
        if (!d) return {};
        EXPECT_FALSE(d->pots.empty());
        EXPECT_EQ(d->actions.size(), d->pots.size()) << "desk path " << way << "/" << slot;
        EXPECT_EQ(d->scaleXs.size(), d->pots.size()) << "desk path " << way << "/" << slot;
        std::vector<Step> out;
        // Stops at the shortest of the three lists. Lists of unequal length have already been
        // reported above, and must not be indexed past their end.
        for (size_t i = 0; i < d->pots.size() && i < d->actions.size() && i < d->scaleXs.size();
             ++i) {
            const Pot* pot = items_->getPotByID(d->pots[i]);
            EXPECT_NE(pot, nullptr) << "desk path " << way << "/" << slot << " names pot "
                                    << d->pots[i] << ", which Pot.json does not have";
            // Gives up the whole way, since a gap would shift the step indexes that the door and
            // chair checks rely on.
            if (!pot) return {};
            out.push_back({d->actions[i], pot, d->scaleXs[i]});
        }
        return out;
    }

    // Follows the customer along a way: the stretches it walks, and faults of steps that
    // would make it jump (a bar stop, a door or a sit away from where it stands).
    [[nodiscard]] std::vector<Segment> walkOf(const std::vector<Step>& way,
                                              const std::string& what) const {
        std::vector<Segment> out;
        // Where the customer stands; it has no value until the first place step.
        std::optional<engine::Vec2> at;
        for (size_t i = 0; i < way.size(); ++i) {
            const Step& s = way[i];
            const engine::Vec2 p = s.pot->position;
            SCOPED_TRACE(what + ", step " + std::to_string(i));
            if (s.code == kPlace) {
                if (at) {
                    EXPECT_EQ(*at, p) << "a place in mid-way makes the customer jump";
                }
                at = p;
                continue;
            }
            if (!at) {
                ADD_FAILURE() << "a way starts by placing the customer";
                return out;
            }
            if (s.code == kWalk) {
                EXPECT_LT(i + 1, way.size()) << "a walk as the last step does not move";
                // A walk to the point already reached adds no stretch. Later checks depend on
                // this: obstacleOn() divides by a stretch's length, and the facing rule needs a
                // direction. The step numbers of the result can therefore have gaps.
                if (*at != p) out.push_back({*at, p, s.pot->zorder, s.facing, i});
                at = p;
            } else {
                // Covers the bar, both door codes and the sit. Comparing exactly is fine because
                // positions are read from the layout's dots, not calculated.
                EXPECT_EQ(*at, p) << "step code " << s.code << " does not move the customer, "
                                  << "so its point is where the customer stands";
            }
        }
        return out;
    }

    // The first floor panel that holds the point, or null when it is off the floor.
    [[nodiscard]] const Box* walkableAt(engine::Vec2 p) const {
        for (const Box& b : plan_.walkable) {
            if (b.contains(p)) return &b;
        }
        return nullptr;
    }

    // The first place a walk leaves the floor or goes through a footprint (the one of
    // `allowed` excepted), walking it point by point.
    [[nodiscard]] std::optional<std::string> obstacleOn(const Segment& s,
                                                        const std::string& allowed) const {
        // Takes one-point steps along the longer axis: from 100, 200 to 400, 200 n is 300, so t
        // runs from 0 to 300 and t / n from 0 to 1, testing 301 points with both ends among them.
        // The stretch must have a length, or t / n would be 0 / 0.
        const engine::Vec2 d = s.to - s.from;
        const float n = std::max(std::abs(d.x), std::abs(d.y));
        for (float t = 0; t <= n; t += 1) {
            const engine::Vec2 p = s.from + d * (t / n);
            const std::string at = std::to_string(static_cast<int>(p.x)) + ", " +
                                   std::to_string(static_cast<int>(p.y));
            if (!walkableAt(p)) return "off the floor at " + at;
            for (const auto& [name, piece] : plan_.pieces) {
                // Pieces without a footprint are passed over, which is what lets a customer walk
                // through the door.
                if (piece.floor && piece.floor->inside(p) && name != allowed) {
                    return "walks through " + name + " at " + at;
                }
            }
        }
        return std::nullopt;
    }

    engine::RefPtr<engine::Node> layout_;
    Plan plan_;
    std::optional<ItemList> items_;
    std::optional<PathList> paths_;
};

// --- the layout ---------------------------------------------------------------------------

TEST_F(HallPaths, LayoutNamesEveryDotByItsTagAndBothMapsAgree) {
    ASSERT_FALSE(plan_.childNames.empty());
    for (size_t i = 0; i < plan_.childNames.size(); ++i) {
        EXPECT_EQ(plan_.childNames[i], "Dot_" + std::to_string(plan_.childTags[i]))
            << "child " << i << " of Panel_Path: the name and the tag disagree";
    }
    // Relies on the map holding one entry per tag: a shared tag makes it smaller than the list of
    // children.
    EXPECT_EQ(plan_.byTag.size(), plan_.childNames.size()) << "two children share a tag";
    for (const auto& [name, position] : plan_.byName) {
        // The name search reaches deeper than the panel's direct children, so a dot can be found
        // by name and still be absent from the tag map.
        ASSERT_EQ(plan_.byTag.count(name), 1u) << name;
        EXPECT_EQ(plan_.byTag.at(name), position) << name << " is found at two places";
    }
    for (const auto& [name, position] : plan_.byTag) {
        // Skips the four characters of "Dot_", which readPlan() puts before every key, so "Dot_12"
        // gives 12. Dots above 30 are not collected by name and need no partner.
        const int n = std::atoi(name.c_str() + 4);
        if (n >= 0 && n <= 30) {
            EXPECT_EQ(plan_.byName.count(name), 1u) << name;
        }
    }
}

TEST_F(HallPaths, EveryPotIsADotOfTheLayout) {
    std::map<int, int> seen;
    for (const auto& entry : ConfigDataCenter::instance()->pot()->GetArray()) {
        const int id = config::intField(entry, "ID");
        // A new key starts at 0, so the first sighting gives 1 and a repeated ID gives 2 and
        // fails. The raw table is read for this because a lookup by ID returns a single pot.
        EXPECT_EQ(++seen[id], 1) << "pot " << id << " twice";
        const Pot* pot = items_->getPotByID(id);
        ASSERT_NE(pot, nullptr);
        ASSERT_EQ(plan_.byTag.count(pot->dot), 1u)
            << "pot " << id << " names " << pot->dot << ", which the layout does not have";
        // Shows that the catalogue resolved the pot's dot name to the same point the layout gives.
        EXPECT_EQ(pot->position, plan_.byTag.at(pot->dot)) << "pot " << id;
    }
}

// --- ways in and out ----------------------------------------------------------------------

TEST_F(HallPaths, EverySeatAndBarSlotHasAWayInAndAWayOut) {
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int slot = 1; slot <= kSlots; ++slot) {
            for (const bool out : {false, true}) {
                SCOPED_TRACE(where(seat, slot, out));
                const DeskPath* d = items_->getDeskPathByID(out ? wayOut(seat) : wayIn(seat), slot);
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->isBack, out);
                // The wait comes after every step: anything but 0 stops the walk at each corner.
                EXPECT_EQ(d->delay, 0.0f);
                for (const Step& s : steps(d->id, slot)) {
                    // The step codes run from 0 to 5 without gaps, so a range test is enough.
                    EXPECT_TRUE(s.code >= kPlace && s.code <= kSit) << "step code " << s.code;
                    EXPECT_TRUE(s.facing == 1 || s.facing == -1) << "facing " << s.facing;
                }
            }
        }
    }
    // The brace lists are read up to 127 characters.
    for (const auto& entry : ConfigDataCenter::instance()->deskPath()->GetArray()) {
        for (const char* key : {"Pots", "Actions", "ScaleXs"}) {
            // Measured on the raw text, as the parsed lists no longer tell how long it was. A text
            // of 126 characters passes, one of 127 fails.
            EXPECT_LT(config::textField(entry, key).size(), kBraceListText) << key;
        }
    }
}

// The door opens before the customer goes through it and closes after; both steps happen at
// the door (on either side of it, where the customer stands).
void expectDoorAround(const std::vector<Step>& way, const std::vector<Segment>& walk,
                      const Box& door, float reach) {
    // The way's size stands for "not seen yet": once a door step has been found the index differs
    // from it, and a second one of the same kind is reported.
    size_t open = way.size(), close = way.size();
    for (size_t i = 0; i < way.size(); ++i) {
        if (way[i].code == kOpenDoor) {
            EXPECT_EQ(open, way.size()) << "the door opens twice";
            open = i;
        }
        if (way[i].code == kCloseDoor) {
            EXPECT_EQ(close, way.size()) << "the door closes twice";
            close = i;
        }
        if (way[i].code == kOpenDoor || way[i].code == kCloseDoor) {
            const engine::Vec2 p = way[i].pot->position;
            // Horizontal distance to the door, 0 when the point is within its width. For a door
            // from 100 to 160 and a point at 190 the three values are -90, 30 and 0, so the gap is
            // 30.
            const float gap = std::max({door.x0 - p.x, p.x - door.x1, 0.0f});
            EXPECT_LE(gap, reach) << "step " << i << ": a door step away from the door";
            // Vertically the point may lie up to reach below the door's picture, but not above its
            // top edge.
            EXPECT_TRUE(p.y >= door.y0 - reach && p.y <= door.y1) << "step " << i;
        }
    }
    ASSERT_LT(open, close) << "the door must open, then close";
    int crossings = 0;
    const float middle = (door.x0 + door.x1) / 2;
    for (const Segment& s : walk) {
        // The product is negative only when the stretch's ends lie on opposite sides of the door's
        // middle. With the middle at 130, a walk from 80 to 180 gives -50 * 50 and counts, while
        // one from 140 to 180 gives 10 * 50 and is skipped.
        if ((s.from.x - middle) * (s.to.x - middle) >= 0) continue;
        ++crossings;
        EXPECT_TRUE(s.step > open && s.step < close) << "walking through a closed door";
    }
    EXPECT_EQ(crossings, 1) << "a way goes through the door once";
}

TEST_F(HallPaths, WayInOpensTheDoorWaitsAtItsBarSlotAndEndsSeated) {
    const Box door = piece("Img_Door").picture;
    // Each holds the point first found for a slot or a seat; every later way using the same one
    // must agree with it.
    std::map<int, engine::Vec2> slotPoint, seatPoint;
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int slot = 1; slot <= kSlots; ++slot) {
            SCOPED_TRACE(where(seat, slot, false));
            const std::vector<Step> way = steps(wayIn(seat), slot);
            // Also ends the test when steps() came back empty, which makes front() and back()
            // below valid.
            ASSERT_GE(way.size(), 4u);
            const std::vector<Segment> walk = walkOf(way, where(seat, slot, false));
            // It comes in from out of sight.
            EXPECT_EQ(way.front().code, kPlace);
            // The right edge of the body is at or left of 0, so the whole customer is beyond the
            // hall's left end, not just its feet.
            EXPECT_LE(body(way.front().pot->position).x1, 0) << "the first point is in sight";
            // The reach is one body width plus 30 points: a half width of 40 gives 110.
            expectDoorAround(way, walk, door, 2 * plan_.halfWidth + 30);
            // One stop at the bar, at the slot's own point, walked to and visible at once.
            const auto bar =
                std::find_if(way.begin(), way.end(), [](const Step& s) { return s.code == kBar; });
            ASSERT_NE(bar, way.end()) << "no bar stop";
            EXPECT_EQ(
                std::count_if(way.begin(), way.end(), [](const Step& s) { return s.code == kBar; }),
                1);
            const engine::Vec2 at = bar->pot->position;
            if (!slotPoint.count(slot)) slotPoint[slot] = at;
            EXPECT_EQ(slotPoint[slot], at) << "the slot's point depends on the seat";
            EXPECT_LE(body(at).x1, kFirstScreen) << "waiting out of the first screen";
            // Standing there again on return, it faces as it arrived.
            ASSERT_NE(bar, way.begin());
            // The assertion before this makes bar - 1 valid. The step before the stop must be the
            // walk that leads to it, so that its facing is the one the customer arrives with.
            EXPECT_EQ((bar - 1)->code, kWalk);
            EXPECT_EQ((bar - 1)->facing, bar->facing);
            // It ends seated at its chair, facing its desk, between chair and desk.
            const Step& last = way.back();
            EXPECT_EQ(last.code, kSit) << "the last point of a way in is the seat";
            if (!seatPoint.count(seat)) seatPoint[seat] = last.pot->position;
            EXPECT_EQ(seatPoint[seat], last.pot->position) << "the seat depends on the bar slot";
            const Piece& chair = piece(chairName(seat));
            const Piece& desk = piece(deskName(seat));
            // Both footprints are checked together before the chair's is dereferenced.
            ASSERT_TRUE(chair.floor && desk.floor);
            EXPECT_TRUE(chair.floor->inside(last.pot->position)) << "the seat is not on its chair";
            // Positive when the desk's centre is to the right of the seat, which calls for facing
            // 1; otherwise -1 is expected.
            const float toDesk = (desk.picture.x0 + desk.picture.x1) / 2 - last.pot->position.x;
            EXPECT_EQ(last.facing, toDesk > 0 ? 1 : -1) << "seated facing away from the desk";
            // Together with the next check this puts the customer between the two pictures: chair,
            // then customer, then desk.
            EXPECT_GT(last.pot->zorder, chair.z) << "seated behind the own chair";
            EXPECT_LT(last.pot->zorder, desk.z) << "seated in front of the own desk";
            EXPECT_FALSE(body(last.pot->position).overlaps(desk.picture))
                << "the seated body goes into the desk";
        }
    }
    for (const auto& [a, pa] : slotPoint) {
        for (const auto& [b, pb] : slotPoint) {
            // Takes each pair once and no slot with itself, so four slots give six comparisons.
            if (a < b) {
                EXPECT_FALSE(body(pa).overlaps(body(pb))) << "slots " << a << ", " << b;
            }
        }
    }
    EXPECT_EQ(slotPoint.size(), static_cast<size_t>(kSlots));
}

TEST_F(HallPaths, WayOutLeavesTheSeatThroughTheDoorToOutOfSight) {
    const Box door = piece("Img_Door").picture;
    for (int seat = 1; seat <= kSeats; ++seat) {
        // Bar slot 1 can stand for the others here, because the way-in test holds the seat's point
        // to be the same for every slot.
        const std::vector<Step> in = steps(wayIn(seat), 1);
        ASSERT_FALSE(in.empty());
        for (int slot = 1; slot <= kSlots; ++slot) {
            SCOPED_TRACE(where(seat, slot, true));
            const std::vector<Step> way = steps(wayOut(seat), slot);
            ASSERT_GE(way.size(), 3u);
            const std::vector<Segment> walk = walkOf(way, where(seat, slot, true));
            EXPECT_EQ(way.front().pot->position, in.back().pot->position)
                << "the way out starts somewhere else than the seat";
            for (const Step& s : way) {
                EXPECT_NE(s.code, kBar) << "a bar stop on the way out";
                EXPECT_NE(s.code, kSit) << "a sit on the way out";
            }
            expectDoorAround(way, walk, door, 2 * plan_.halfWidth + 30);
            // It stays where it ends until the day is over: out of sight, bubbles included.
            const engine::Vec2 end = way.back().pot->position;
            // Stricter than the way in by another half width: the feet must be at least a full
            // body width left of 0, so at -80 or further for a half width of 40.
            EXPECT_LE(body(end).x1 + plan_.halfWidth, 0) << "the way out ends in sight";
            EXPECT_EQ(end, in.front().pot->position) << "out by another street than in";
        }
    }
}

// --- walking ------------------------------------------------------------------------------

TEST_F(HallPaths, WalksFollowTheAislesAndKeepClearOfFurniture) {
    float longest = 0;
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int slot = 1; slot <= kSlots; ++slot) {
            for (const bool out : {false, true}) {
                const std::string what = where(seat, slot, out);
                const std::vector<Step> way = steps(out ? wayOut(seat) : wayIn(seat), slot);
                float length = 0;
                for (const Segment& s : walkOf(way, what)) {
                    SCOPED_TRACE(what + ", step " + std::to_string(s.step));
                    const engine::Vec2 d = s.to - s.from;
                    // Exactly one of the two is non-zero in a passing walk, as walkOf() leaves out
                    // stretches without length.
                    EXPECT_TRUE(d.x == 0 || d.y == 0) << "a walk across, not along an aisle";
                    // A walk straight up or down has no sideways direction, so either facing is
                    // accepted.
                    if (d.x != 0) {
                        EXPECT_EQ(s.facing, d.x > 0 ? 1 : -1) << "walking backwards";
                    }
                    // With one part 0 the sum is the true length of the stretch.
                    length += std::abs(d.x) + std::abs(d.y);
                    // The seat's own chair is the one piece a customer steps into.
                    const bool chairEnd = out ? s.step == 1 : s.step + 2 == way.size();
                    // A way out leaves its chair on step 1, right after the place. A way in
                    // reaches it on the last step but one, before the sit: with 9 steps that is
                    // index 7, as 7 + 2 = 9. For other stretches the empty name exempts no
                    // furniture.
                    if (auto fault = obstacleOn(s, chairEnd ? chairName(seat) : "")) {
                        ADD_FAILURE() << *fault;
                    }
                }
                if (!out) longest = std::max(longest, length);
            }
        }
    }
    std::cout << "[ hall     ] the longest way in walks " << longest << " points, "
              << longest / kWalkSpeed << " s at " << kWalkSpeed << " points a second\n";
}

TEST_F(HallPaths, CustomersAreDrawnInFrontOfFurtherFurnitureAndBehindNearerFurniture) {
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int slot = 1; slot <= kSlots; ++slot) {
            for (const bool out : {false, true}) {
                const std::string what = where(seat, slot, out);
                const std::vector<Step> way = steps(out ? wayOut(seat) : wayIn(seat), slot);
                for (const Segment& s : walkOf(way, what)) {
                    SCOPED_TRACE(what + ", step " + std::to_string(s.step));
                    const Box from = body(s.from), to = body(s.to);
                    // The box around the bodies at both ends. As walks run along one axis, it is
                    // exactly the area the body covers on the way, so one overlap test serves the
                    // whole stretch.
                    const Box swept{std::min(from.x0, to.x0), std::min(from.y0, to.y0),
                                    std::max(from.x1, to.x1), std::max(from.y1, to.y1)};
                    // A smaller y is nearer to the viewer, so these are the walk's nearest and
                    // furthest depth.
                    const float near = std::min(s.from.y, s.to.y), far = std::max(s.from.y, s.to.y);
                    for (const auto& [name, piece] : plan_.pieces) {
                        if (!swept.overlaps(piece.picture)) continue;
                        if (!piece.floor) {
                            // A piece without a footprint is one the customer goes through, so its
                            // picture must cover the customer.
                            EXPECT_LT(s.z, piece.z)
                                << "passes through " << name << " in front of it";
                        } else if (far < piece.floor->y0) {
                            // The whole walk lies below the footprint, say at y 250 with the
                            // footprint starting at 300, so the customer covers the piece.
                            EXPECT_GT(s.z, piece.z) << "nearer than " << name << " but behind it";
                        } else if (near > piece.floor->y1) {
                            // The opposite case: even the nearest point of the walk is beyond the
                            // footprint's far edge, so the piece covers the customer.
                            EXPECT_LT(s.z, piece.z) << "further than " << name << " but over it";
                        } else if (name == chairName(seat)) {
                            // The walk to or from the seat enters this footprint, so depth cannot
                            // decide; the customer goes over the chair, as it does when seated.
                            EXPECT_GT(s.z, piece.z) << "behind the own chair";
                        } else {
                            // What is left is a walk whose depth range meets the footprint's while
                            // the body reaches into the picture. Neither "in front" nor "behind"
                            // holds, so there is no z-order to check against.
                            ADD_FAILURE() << "walks beside " << name << " and into its picture";
                        }
                    }
                }
            }
        }
    }
}

// --- the point-by-point table -------------------------------------------------------------

TEST_F(HallPaths, PathTableListsEveryWayPointByPoint) {
    size_t records = 0;
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int slot = 1; slot <= kSlots; ++slot) {
            for (const bool out : {false, true}) {
                const int way = out ? wayOut(seat) : wayIn(seat);
                SCOPED_TRACE(where(seat, slot, out) + ", PathID " +
                             std::to_string(100 * slot + way));
                const DeskPath* desk = items_->getDeskPathByID(way, slot);
                ASSERT_NE(desk, nullptr);
                const std::vector<Step> route = steps(way, slot);
                // A PathID joins slot and way: slot 3 with way 16 gives 316. Ways end at 16, so
                // the hundreds keep the slots apart.
                const std::vector<const Path*> points = paths_->getPathListByID(100 * slot + way);
                // Fatal, because route is indexed below by the position in points.
                ASSERT_EQ(points.size(), route.size());
                records += points.size();
                for (size_t i = 0; i < points.size(); ++i) {
                    const Path& p = *points[i];
                    SCOPED_TRACE("index " + std::to_string(i));
                    EXPECT_EQ(p.index, static_cast<int>(i)) << "indexes 0..n-1 without gaps";
                    EXPECT_EQ(p.action, route[i].code);
                    EXPECT_EQ(p.dot, route[i].pot->dot);
                    // The path catalogue was given the by-name map, so a dot must be in that one
                    // and not merely have a tag.
                    ASSERT_EQ(plan_.byName.count(p.dot), 1u) << p.dot << " is not in the layout";
                    EXPECT_EQ(p.position, route[i].pot->position);
                    EXPECT_EQ(p.zorder, route[i].pot->zorder);
                    EXPECT_EQ(p.scaleX, route[i].facing);
                    EXPECT_FLOAT_EQ(p.delay, desk->delay);
                    EXPECT_EQ(p.isBack, out ? 1 : 0);
                }
            }
        }
    }
    // Every record of the 64 ways was counted above, so a larger table holds points under a PathID
    // that no seat and slot lead to.
    EXPECT_EQ(ConfigDataCenter::instance()->path()->Size(), records) << "points of no way";
}

// --- desks --------------------------------------------------------------------------------

TEST_F(HallPaths, EverySeatHasASnackAndDishSpotOnItsDeskOnItsSide) {
    for (int seat = 1; seat <= kSeats; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        // Checked first because at() throws on a missing key.
        ASSERT_EQ(plan_.desks.count(deskName(seat)), 1u);
        engine::Node* desk = plan_.desks.at(deskName(seat));
        const Box box = piece(deskName(seat)).picture;
        // Pots 31 to 38 are the snack spots of seats 1 to 8, and pots 22 to 29, used further down,
        // their chairs.
        const Pot* spot = items_->getPotByID(30 + seat);
        ASSERT_NE(spot, nullptr) << "no pot for the seat's snack";
        EXPECT_EQ(spot->zorder, desk->getLocalZOrder());
        // Both nodes of a seat, for seat 3 "FileNode_Snake3" and "FileNode_Snake3_0", must lie on
        // the same point as the seat's pot.
        for (const std::string& name : {"FileNode_Snake" + std::to_string(seat),
                                        "FileNode_Snake" + std::to_string(seat) + "_0"}) {
            engine::Node* node = desk->getChildByName(name);
            ASSERT_NE(node, nullptr) << name << " is not in its desk";
            // Desk-local point to the hall: the desk's box starts at its content origin.
            EXPECT_EQ(engine::Vec2(box.x0, box.y0) + node->getPosition(), spot->position) << name;
        }
        EXPECT_TRUE(box.inside(spot->position)) << "the snack is off the desk";
        const engine::Vec2 chair = items_->getPotByID(21 + seat)->position;
        const float middle = (box.x0 + box.x1) / 2;
        // The product is positive when snack and chair are on the same side of the desk's middle:
        // with the middle at 500, a chair at 400 and a snack at 460 give -40 * -100. A snack
        // exactly in the middle gives 0 and fails.
        EXPECT_GT((spot->position.x - middle) * (chair.x - middle), 0)
            << "the snack is on the other seat's side";
    }
}

}  // namespace
