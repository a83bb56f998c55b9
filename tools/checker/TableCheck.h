// The tables under config/. Every text in them that is a file name ("imgs/snack/coffee/icon.png",
// "skeleton/role1/role1.json") must name a file that is there, and so must the names the game
// builds from several fields: a decoration's "Path" + each of its "Pics" + ".png", a sound's
// "AndroidFile" + "MusicFile" + ".ogg" (unless "null"). A role's skeleton must load with the
// animations its role actions play, an animation record's file must have the timeline (or,
// for an armature, the movement) it names, and the hall's walking paths and dish spots must
// name points of the hall-path layout as the game reads them.
#pragma once

#include <rapidjson/document.h>

#include "tools/checker/CheckContext.h"
#include "tools/checker/ResourceTree.h"

namespace snack::checker {

void checkTable(CheckContext& ctx, const ResourceFile& file);

// The rules of single tables, given the parsed table and its full path.
void checkDecorationTable(CheckContext& ctx, const std::string& path, const rapidjson::Value& rows);
void checkSoundTable(CheckContext& ctx, const std::string& path, const rapidjson::Value& rows);
void checkRoleTable(CheckContext& ctx, const std::string& path, const rapidjson::Value& rows);
void checkAniTable(CheckContext& ctx, const std::string& path, const rapidjson::Value& rows);
void checkPathTable(CheckContext& ctx, const std::string& path, const rapidjson::Value& rows);
void checkPotTable(CheckContext& ctx, const std::string& path, const rapidjson::Value& rows);

// "[3]", the place of a row.
[[nodiscard]] std::string rowPlace(unsigned row);

}  // namespace snack::checker
