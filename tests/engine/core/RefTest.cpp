/*
 * Checks reference counting through a type that counts its living instances: the autorelease pool
 * gives up its references when drained, and RefPtr holds one for as long as it lives.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

namespace {

struct Tracked : engine::Ref {
    // Returns to zero at the end of each test, which the next one relies on.
    static inline int alive = 0;
    Tracked() { ++alive; }
    ~Tracked() override { --alive; }
    bool init() { return true; }
};

TEST(Ref, PoolFreesWhatNobodyRetained) {
    auto* kept = engine::createAutoreleased<Tracked>();
    engine::createAutoreleased<Tracked>();
    // This reference outlasts the drain, so one of the two objects survives until the release
    // below.
    kept->retain();
    EXPECT_EQ(Tracked::alive, 2);
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(Tracked::alive, 1);
    kept->release();
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(Ref, RefPtrRetainsAndReleases) {
    auto* object = new Tracked();
    {
        engine::RefPtr<Tracked> a(object);
        engine::RefPtr<Tracked> b = a;
        // One reference from new and one for each of the two pointers.
        EXPECT_EQ(object->getReferenceCount(), 3u);
    }
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->release();
    EXPECT_EQ(Tracked::alive, 0);
}

}  // namespace
