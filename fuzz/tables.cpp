// The configuration tables: one document read as every table of the game.
#include "Entity/Animation/AniList.h"
#include "Entity/ItemList.h"
#include "Entity/JsonReader.h"
#include "Entity/MessageList.h"
#include "Entity/PathList.h"
#include "Entity/RoleList.h"
#include "Entity/SoundList.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Broken records are expected on nearly every input, so log lines are swallowed instead of
    // flooding the run.
    engine::setLogSink([](const std::string&) {});
    const auto document = JsonReader::parse(fuzz::text(data, size), nullptr);
    if (!document) return 0;
    const rapidjson::Value* table = document.get();
    // One document fills all eight item tables and every list below, so readers also meet records
    // shaped for another table. The document stays alive in this scope until the last lookup.
    const ItemList items({table, table, table, table, table, table, table, table}, {});
    const PathList paths(table, {{"Dot_1", {1, 2}}});
    const RoleList roles(table);
    const RoleActionList actions(table);
    const MessageList messages(table);
    const SoundList sounds(table);
    const AniList animations(table);
    (void)items.getDecorationByTypeAndIndex(3, 0);
    (void)paths.getPathListByID(1);
    return 0;
}
