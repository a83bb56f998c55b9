// [frame][Singleton] one instance a process, never destroyed, on the base each service is
// counted on: the engine's reference-counted object for the services and the registry, the
// empty base for the table readers.
#include "frame/Singleton.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "Entity/ConfigDataCenter.h"
#include "Entity/JsonReader.h"
#include "bridge/QuillSDK.h"
#include "bridge/SoundManage.h"
#include "data/Player.h"
#include "data/SaveManage.h"
#include "frame/UIManager.h"

namespace {

TEST(Singleton, ServicesAreReferenceCountedObjectsAndTableReadersAreNot) {
    static_assert(std::is_base_of_v<engine::Ref, UIManager>);
    static_assert(std::is_base_of_v<engine::Ref, UIFactory>);
    static_assert(std::is_base_of_v<engine::Ref, SaveManage>);
    static_assert(std::is_base_of_v<engine::Ref, SoundManage>);
    static_assert(std::is_base_of_v<engine::Ref, QuillSDK>);
    static_assert(std::is_base_of_v<quill::SingletonBase, JsonReader>);
    static_assert(std::is_base_of_v<quill::SingletonBase, ConfigDataCenter>);
    static_assert(!std::is_base_of_v<engine::Ref, JsonReader>);
    static_assert(std::is_base_of_v<engine::Ref, Player>);
    EXPECT_EQ(UIManager::instance(), UIManager::instance());
    EXPECT_EQ(UIFactory::instance(), UIFactory::instance());
    EXPECT_EQ(QuillSDK::instance(), QuillSDK::instance());
    EXPECT_EQ(Player::getInstance(), Player::getInstance());
}

}  // namespace
