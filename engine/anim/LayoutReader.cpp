// Building node trees from layout files: node by node, embedded files, faults in the log.
#include "engine/anim/LayoutReader.h"

#include <algorithm>
#include <vector>

#include "engine/anim/LayoutDocument.h"
#include "engine/anim/LayoutNodeTypes.h"
#include "engine/anim/Timeline.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

using Value = rapidjson::Value;

// The files being built, outermost first: a file met again inside itself is a cycle.
struct Chain {
    // Resolved paths, compared by the cycle test in buildEmbedded, so two names that resolve to
    // one path count as the same file.
    std::vector<std::string> paths;
    // The names as the callers and layouts wrote them, pushed and popped together with the paths
    // and used only for the message of cycleText.
    std::vector<std::string> names;
};

// The place is left out when it is empty, as in the fault buildFile makes for a node name it
// cannot find.
void report(const std::string& file, const LayoutFault& fault) {
    if (fault.place.empty()) {
        log("LayoutReader: %s: %s", file.c_str(), fault.message.c_str());
    } else {
        log("LayoutReader: %s: %s: %s", file.c_str(), fault.place.c_str(), fault.message.c_str());
    }
}

// Declared ahead because the calls go round: buildNode, createOfType, buildEmbedded, buildFile and
// buildNode again, one round per embedded file.
Node* buildFile(const std::string& file, Chain& chain, const std::string& nodeName);
Node* buildNode(const Value& json, const std::string& place, LayoutFault& fault, Chain& chain);

std::string cycleText(const Chain& chain, const std::string& again) {
    std::string text;
    for (const std::string& name : chain.names) text += name + " -> ";
    return text + again;
}

// A "File" node is the root of the embedded layout, with this node's keys applied over it.
Node* buildEmbedded(LayoutProps& props, Chain& chain) {
    const std::optional<std::string> file = props.text("file");
    if (!file) {
        // A value of the wrong kind has already left its own fault; only an absent key still needs
        // one.
        if (props.ok()) props.fail("file", "missing (the layout to embed)");
        return nullptr;
    }
    const std::string path = FileUtils::instance().fullPathForFilename(*file);
    if (path.empty()) {
        props.fail("file", "embedded layout \"" + *file + "\" not found");
        return nullptr;
    }
    // Tested before buildFile is called, since a cycle would otherwise recurse without end. The
    // chain holds only files still being built, so two siblings may embed the same layout.
    if (std::find(chain.paths.begin(), chain.paths.end(), path) != chain.paths.end()) {
        props.fail("file", "cyclic embedding " + cycleText(chain, *file));
        return nullptr;
    }
    Node* root = buildFile(*file, chain, {});
    // The inner buildFile has logged its own fault, with the inner file's name and place. This one
    // marks where the outer file embeds it, so a fault two files deep gives a log line for each
    // file on the way out.
    if (!root) props.fail("file", "embedded layout \"" + *file + "\" is broken");
    return root;
}

// "File" is put in by hand because createOfType handles it itself, outside the table.
std::string typeList() {
    std::string all = "File";
    for (const auto& entry : detail::layoutNodeTypes()) all += ", " + entry.first;
    return all;
}

void buildChildren(Node& node, LayoutProps& props, Chain& chain) {
    const Value* children = props.raw("children");
    if (!children) return;
    if (!children->IsArray()) {
        props.fail("children", "expected a list of nodes");
        return;
    }
    // Children write into the parent's fault, so props.ok() turns false after a broken child and
    // the remaining ones are not built.
    for (unsigned i = 0; i < children->Size() && props.ok(); ++i) {
        const std::string place = props.placeOf("children") + "[" + std::to_string(i) + "]";
        if (Node* child = buildNode((*children)[i], place, props.fault(), chain)) {
            node.addChild(child);
        }
    }
}

Node* createOfType(const std::string& type, LayoutProps& props, Chain& chain, bool& children,
                   const LayoutReader::NodeType*& kind) {
    if (type == "File") {
        // With this off, buildNode never asks for the "children" key, and rejectUnknownKeys faults
        // it if it is there. kind stays null as well, so no type's own keys can be set over the
        // embedded root, only the common ones.
        children = false;
        return buildEmbedded(props, chain);
    }
    const auto& types = detail::layoutNodeTypes();
    const auto it = types.find(type);
    if (it == types.end()) {
        props.fail("type", "unknown type \"" + type + "\" (one of " + typeList() + ")");
        return nullptr;
    }
    kind = &it->second;
    children = kind->takesChildren;
    Node* node = kind->create(props);
    if (!node && props.ok()) props.fail(nullptr, "could not be made");
    return node;
}

Node* buildNode(const Value& json, const std::string& place, LayoutFault& fault, Chain& chain) {
    LayoutProps props(json, place, fault);
    if (!json.IsObject()) {
        props.fail(nullptr, "expected a node {\"type\": ...}");
        return nullptr;
    }
    const std::optional<std::string> type = props.text("type");
    if (!type) {
        if (props.ok()) props.fail(nullptr, "missing \"type\"");
        return nullptr;
    }
    bool children = true;
    const LayoutReader::NodeType* kind = nullptr;
    Node* node = createOfType(*type, props, chain, children, kind);
    if (!node) return nullptr;
    // The order matters: a type's own keys come after the common ones, children join a node that
    // is already configured, and unknown keys can be judged only once the other readers have asked
    // for theirs.
    detail::applyCommonLayoutKeys(*node, props);
    if (kind && kind->configure) kind->configure(*node, props);
    if (children) buildChildren(*node, props, chain);
    props.raw("frames");  // read with the timeline
    props.rejectUnknownKeys();
    return props.ok() ? node : nullptr;
}

// The first node of that name, depth first, and its place.
const Value* findNamed(const Value& node, const std::string& place, const std::string& name,
                       std::string& found) {
    // Malformed nodes are passed over without a fault here; only the subtree that is found gets
    // checked, by buildNode.
    if (!node.IsObject()) return nullptr;
    const auto own = node.FindMember("name");
    if (own != node.MemberEnd() && own->value.IsString() && name == own->value.GetString()) {
        found = place;
        return &node;
    }
    const auto children = node.FindMember("children");
    if (children == node.MemberEnd() || !children->value.IsArray()) return nullptr;
    // A match anywhere below child 0 wins over child 1 itself. A hit can have a place such as
    // "root.children[0].children[3]", which buildFile then uses for its faults.
    for (unsigned i = 0; i < children->value.Size(); ++i) {
        const std::string at = place + ".children[" + std::to_string(i) + "]";
        if (const Value* hit = findNamed(children->value[i], at, name, found)) return hit;
    }
    return nullptr;
}

// The whole file, or the node of `nodeName` in it.
Node* buildFile(const std::string& file, Chain& chain, const std::string& nodeName) {
    LayoutFault fault;
    // Holding the shared document for the whole call keeps the JSON alive, which the LayoutProps
    // objects refer to without copying.
    const auto document = detail::LayoutDocuments::instance().open(file, fault);
    if (!document) {
        report(file, fault);
        return nullptr;
    }
    std::string place = "root";
    const Value* top = &document->json["root"];
    if (!nodeName.empty()) top = findNamed(*top, "root", nodeName, place);
    if (!top) {
        report(file, {"", "no node named \"" + nodeName + "\""});
        return nullptr;
    }
    // Both lists are popped again before the fault is looked at, so the chain is restored on
    // failure as well as on success.
    chain.paths.push_back(document->path);
    chain.names.push_back(file);
    Node* root = buildNode(*top, place, fault, chain);
    chain.paths.pop_back();
    chain.names.pop_back();
    if (!fault.empty()) {
        report(file, fault);
        return nullptr;
    }
    return root;
}

}  // namespace

Node* LayoutReader::createNode(const std::string& file) {
    Chain chain;
    return buildFile(file, chain, {});
}

Node* LayoutReader::createNode(const std::string& file, const std::string& nodeName) {
    Chain chain;
    return buildFile(file, chain, nodeName);
}

ActionTimeline* LayoutReader::createTimeline(const std::string& file) {
    LayoutFault fault;
    const auto document = detail::LayoutDocuments::instance().open(file, fault);
    if (!document) {
        report(file, fault);
        return nullptr;
    }
    // The pointer shares ownership of the whole document while pointing at its timeline, so a
    // timeline stays valid after purgeCache.
    return ActionTimeline::create(
        std::shared_ptr<const TimelineData>(document, &document->timeline));
}

void LayoutReader::purgeCache() {
    detail::LayoutDocuments::instance().purge();
}

// A type registered under an existing name replaces it for later builds. The name "File" would
// never be reached, because createOfType tests for it before the table.
void LayoutReader::registerNodeType(const std::string& type, NodeType nodeType) {
    detail::layoutNodeTypes()[type] = std::move(nodeType);
}

}  // namespace engine
