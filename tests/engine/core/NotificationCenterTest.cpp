/*
 * Checks who receives a posted notification, in which order, and what happens when observers come
 * or go while one is being delivered. An observer is known by a target address together with a
 * name, and its callback receives the posted object as std::any. Most tests register through
 * observe(), whose callbacks append a letter to one string, so that string shows the deliveries in
 * order. The centre is a single shared instance and is emptied around each test.
 */
#include "engine/core/NotificationCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using engine::NotificationCenter;

// Public so the table of changes below can act on the fixture.
class NotificationCenterTest : public testing::Test {
public:
    void SetUp() override { center.resetForTests(); }
    // The callbacks capture the fixture, so they must be gone from the shared centre before it is
    // destroyed.
    void TearDown() override { center.resetForTests(); }

    // Registers an observer of "ENotify_Refresh" that writes its letter into calls, then runs
    // its extra work.
    void observe(const char& target, std::function<void()> extra = {}) {
        // The address of the letter is the observer's identity and the letter itself is its mark
        // in calls. It is read through the reference on delivery, so the target must stay alive.
        center.addObserver(&target, "ENotify_Refresh", [this, &target, extra](const std::any&) {
            calls += target;
            if (extra) extra();
        });
    }

    NotificationCenter& center = NotificationCenter::instance();
    std::string calls;
    const char a = 'A', b = 'B', c = 'C', d = 'D';
};

TEST_F(NotificationCenterTest, DeliversInRegistrationOrderWithTheObject) {
    std::vector<int> seen;
    for (const char* target : {"x", "y"}) {
        center.addObserver(target, "ENotify_Role_ShowSnake", [&seen, target](const std::any& o) {
            // The factor tells the two apart: posting 3 gives 3 from "x" and 30 from "y". The
            // posted object must be exactly an int, or any_cast throws.
            seen.push_back(std::any_cast<int>(o) * (target[0] == 'x' ? 1 : 10));
        });
    }
    center.addObserver(&a, "ENotify_Other", [&](const std::any&) { seen.push_back(-1); });
    center.post("ENotify_Role_ShowSnake", 3);
    EXPECT_EQ(seen, (std::vector<int>{3, 30}));
}

TEST_F(NotificationCenterTest, PostWithoutObjectGivesEmptyAny) {
    bool empty = false;
    center.addObserver(&a, "n", [&](const std::any& o) { empty = !o.has_value(); });
    center.post("n");
    EXPECT_TRUE(empty);
}

TEST_F(NotificationCenterTest, SameTargetAndNameRegistersOnce) {
    observe(a);
    observe(a);
    center.post("ENotify_Refresh");
    EXPECT_EQ(calls, "A");
}

TEST_F(NotificationCenterTest, RemovingOutsideDelivery) {
    observe(a);
    observe(b);
    center.addObserver(&b, "ENotify_Door", [&](const std::any&) { calls += "door"; });
    // Removal by name takes out one registration, while removeAllObservers below drops the target
    // under both names.
    center.removeObserver(&a, "ENotify_Refresh");
    center.post("ENotify_Refresh");
    center.post("ENotify_Door");
    EXPECT_EQ(calls, "Bdoor");
    center.removeAllObservers(&b);
    center.post("ENotify_Refresh");
    center.post("ENotify_Door");
    EXPECT_EQ(calls, "Bdoor");
    EXPECT_EQ(center.observerCount(), 0u);
}

TEST_F(NotificationCenterTest, ChangesDuringDelivery) {
    struct Case {
        const char* name;
        std::function<void(NotificationCenterTest&)> duringB;
        const char* firstPost;
        const char* secondPost;
    };
    // An observer removed before its turn is skipped at once, but one added during delivery waits
    // for the next post. So "B adds D" gives ABC, then ABCD. When B removes and re-adds itself it
    // goes to the back of the line, hence ACB.
    const Case cases[] = {
        {"nothing", [](auto&) {}, "ABC", "ABC"},
        {"B removes itself", [](auto& t) { t.center.removeObserver(&t.b, "ENotify_Refresh"); },
         "ABC", "AC"},
        {"B removes the later C", [](auto& t) { t.center.removeAllObservers(&t.c); }, "AB", "AB"},
        {"B removes the earlier A",
         [](auto& t) { t.center.removeObserver(&t.a, "ENotify_Refresh"); }, "ABC", "BC"},
        {"B adds D", [](auto& t) { t.observe(t.d); }, "ABC", "ABCD"},
        {"B removes and re-adds itself",
         [](auto& t) {
             t.center.removeObserver(&t.b, "ENotify_Refresh");
             t.observe(t.b);
         },
         "ABC", "ACB"},
        {"B removes everyone", [](auto& t) { t.center.resetForTests(); }, "AB", ""},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        center.resetForTests();
        bool once = false;
        observe(a);
        observe(b, [this, &cs, &once] {
            // The change is made during the first post only, so the second post shows its lasting
            // effect without repeating it.
            if (!std::exchange(once, true)) cs.duringB(*this);
        });
        observe(c);
        calls.clear();
        center.post("ENotify_Refresh");
        EXPECT_EQ(calls, cs.firstPost);
        calls.clear();
        center.post("ENotify_Refresh");
        EXPECT_EQ(calls, cs.secondPost);
    }
}

TEST_F(NotificationCenterTest, NestedPostsMayRemoveTheOuterObservers) {
    observe(a, [this] { center.post("inner"); });
    observe(b);
    center.addObserver(&c, "inner", [this](const std::any&) {
        calls += "i";
        // This removes the observer whose callback is still running further up the stack, since A
        // made the inner post.
        center.removeAllObservers(&a);
        center.removeAllObservers(&b);
    });
    center.post("ENotify_Refresh");
    // A writes its letter and then posts "inner", which adds "i" and removes A and B. Back in the
    // outer delivery, B is skipped.
    EXPECT_EQ(calls, "Ai");
    center.post("ENotify_Refresh");
    EXPECT_EQ(calls, "Ai");
    // What remains is the observer of "inner", which nobody removed.
    EXPECT_EQ(center.observerCount(), 1u);
}

}  // namespace
