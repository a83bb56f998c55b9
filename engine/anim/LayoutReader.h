// Builds node trees and timelines from our layout files (readable JSON, written down in
// docs/formats.md), found through the file search under the names the game uses
// ("ui/UI_Loading.csb"). Files are parsed once and kept; every call makes fresh nodes.
//
// A broken file gives null and one log line naming the file, the place in it and the fault:
//   LayoutReader: ui/UI_Hall.csb: root.children[2].size: expected [width, height] ...
#pragma once

#include <functional>
#include <string>

#include "engine/anim/LayoutProps.h"
#include "engine/core/Node.h"

namespace engine {

class ActionTimeline;

class LayoutReader {
public:
    // The root of a new node tree (autoreleased), or null.
    static Node* createNode(const std::string& file);
    // A new copy of the node of that name in the file, with everything below it (a template
    // row to repeat in a list); null, with a log line, when the file is broken or has no node
    // of that name (embedded files are not searched).
    static Node* createNode(const std::string& file, const std::string& nodeName);
    // A new timeline of the file's animations, stopped at frame 0; run it on the node tree's
    // root (or on the node holding the animated nodes). Null when the file is broken.
    static ActionTimeline* createTimeline(const std::string& file);
    // Forgets the parsed files; the next use reads them again.
    static void purgeCache();

    // A node type the reader does not know by itself. `create` makes the node (reading the
    // keys it needs for that), `configure` reads the rest of its own keys after the common
    // ones (name, position, size...) were applied. Unread keys are faults.
    struct NodeType {
        std::function<Node*(LayoutProps&)> create;
        std::function<void(Node&, LayoutProps&)> configure;
        bool takesChildren = true;
    };
    static void registerNodeType(const std::string& type, NodeType nodeType);
};

}  // namespace engine
