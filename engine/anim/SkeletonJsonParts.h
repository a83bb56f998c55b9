// The sections of a skeleton JSON file, each read into SkeletonData by its own function. They
// throw SkeletonFormatError (SkeletonJsonFields.h) on a fault; SkeletonJson catches it.
#pragma once

#include <rapidjson/document.h>

#include "engine/anim/SkeletonData.h"

namespace engine::detail {

void readBones(const rapidjson::Value& root, float scale, SkeletonData& data);
void readSlots(const rapidjson::Value& root, SkeletonData& data);
void readSkins(const rapidjson::Value& root, float scale, SkeletonData& data);
// After the skins: every slot's setup attachment must be in one of them.
void checkSetupAttachments(SkeletonData& data);
void readEvents(const rapidjson::Value& root, SkeletonData& data);
void readAnimations(const rapidjson::Value& root, float scale, SkeletonData& data);

}  // namespace engine::detail
