// The node types of the layout format and what each reads: the common keys every node has,
// and the own keys of each widget type.
#pragma once

#include <map>
#include <string>

#include "engine/anim/LayoutReader.h"

namespace engine::detail {

// Name, tag, position, size, anchor, scale, rotation, z, visibility, opacity, colour and
// cascading for every node; touch, swallowing, enabled and bright for widgets.
void applyCommonLayoutKeys(Node& node, LayoutProps& props);

// Every type by its name in the files, the built-in ones first, then those registered.
std::map<std::string, LayoutReader::NodeType>& layoutNodeTypes();

}  // namespace engine::detail
