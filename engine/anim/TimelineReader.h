// Reads the timeline part of a layout file: the named animations under "timelines" and the
// "frames" tracks of every animated node. Animated nodes are found again by name when the
// timeline runs, so each needs a name no other node of the file has (the root excepted: it is
// the node the timeline runs on).
#pragma once

#include <rapidjson/document.h>

#include "engine/anim/LayoutProps.h"
#include "engine/anim/TimelineData.h"

namespace engine {

// False, with the fault, when a part is broken. A file without timelines gives empty data.
bool readTimeline(const rapidjson::Value& document, TimelineData& out, LayoutFault& fault);

}  // namespace engine
