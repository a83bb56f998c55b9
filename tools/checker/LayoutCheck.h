// Layout files (ui/*.csb, the mini-games' JSON layouts): each must build with the engine's
// layout reader, and every picture, sprite-sheet frame, font and particle file it names must
// be there for the game to find.
#pragma once

#include "tools/checker/CheckContext.h"
#include "tools/checker/ResourceTree.h"

namespace snack::checker {

void checkLayout(CheckContext& ctx, const ResourceFile& file);

// The names a layout's nodes refer to, checked node by node ("root.children[2].image").
void checkLayoutReferences(CheckContext& ctx, const std::string& fullPath);

}  // namespace snack::checker
