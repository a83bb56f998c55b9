// [frame][ResourceManager] unused pictures go a moment after they are asked to.
#include "frame/ResourceManager.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {

TEST(ResourceManager, ClearsOnceUnderItsKeyAFewFramesLater) {
    engine::Scheduler& scheduler = engine::Director::instance().getScheduler();
    ResourceManager* manager = ResourceManager::getInstance();
    manager->delayClearMemory();
    // A repeated request neither adds a second clearing nor fails, as both use the same key and
    // target.
    manager->delayClearMemory();  // the same one
    EXPECT_TRUE(scheduler.isScheduled("SCHEDULE_CLEAR", manager));
    engine::Director::instance().mainLoop(1.0f / 60);
    EXPECT_TRUE(scheduler.isScheduled("SCHEDULE_CLEAR", manager));
    // The first loop leaves the task waiting and the second runs it and drops it, so it fires once
    // and does not repeat.
    engine::Director::instance().mainLoop(1.0f / 60);
    EXPECT_FALSE(scheduler.isScheduled("SCHEDULE_CLEAR", manager));
    // The director is shared, so its state is reset for the tests that follow.
    engine::Director::instance().reset();
}

}  // namespace
