// Reading the named ranges and the keyframe tracks of a layout file.
#include "engine/anim/TimelineReader.h"

#include <algorithm>
#include <functional>
#include <map>

namespace engine {

namespace {

using Value = rapidjson::Value;

struct PropertyName {
    const char* key;
    TimelineProperty property;
};
// readFrames() goes through this table, so its order, not the file's, is the order in which a
// node's tracks are stored and later applied.
constexpr PropertyName kProperties[] = {
    {"position", TimelineProperty::POSITION}, {"scale", TimelineProperty::SCALE},
    {"rotation", TimelineProperty::ROTATION}, {"opacity", TimelineProperty::OPACITY},
    {"visible", TimelineProperty::VISIBLE},   {"color", TimelineProperty::COLOR},
};

// For places in fault messages: "list" and 2 give "list[2]", counting from 0.
std::string indexed(const std::string& place, unsigned i) {
    return place + "[" + std::to_string(i) + "]";
}

// The keyframe's "value" as three numbers, by the property's shape.
bool readValue(LayoutProps& key, TimelineProperty property, TimelineKey& out) {
    // At most one of these is filled, depending on the property's shape; colour writes its three
    // numbers directly.
    std::optional<Vec2> two;
    std::optional<float> one;
    switch (property) {
        case TimelineProperty::POSITION:
            two = key.pair("value");
            break;
        case TimelineProperty::SCALE:
            two = key.scale("value");
            break;
        case TimelineProperty::ROTATION:
            one = key.number("value");
            break;
        case TimelineProperty::OPACITY:
            one = key.number("value", 0, 255);
            break;
        case TimelineProperty::VISIBLE:
            // Stored as 1 or 0, which TimelineTrack::apply() turns back into a flag by comparing
            // with 0.
            if (const auto shown = key.flag("value")) one = *shown ? 1.0f : 0.0f;
            break;
        case TimelineProperty::COLOR: {
            const auto c = key.color("value");
            if (c) out.value = {float(c->r), float(c->g), float(c->b)};
            return key.ok() && c;
        }
    }
    if (two) out.value = {two->x, two->y, 0};
    if (one) out.value = {*one, 0, 0};
    // False covers both a value that was faulted and one that is absent; readKey() tells them
    // apart through key.ok().
    return key.ok() && (two || one);
}

bool readKey(const Value& json, const std::string& place, TimelineProperty property,
             TimelineKey& out, LayoutFault& fault) {
    LayoutProps key(json, place, fault);
    if (!json.IsObject()) key.fail(nullptr, "expected a keyframe {\"frame\", \"value\"}");
    const std::optional<int> frame = key.integer("frame");
    if (key.ok() && (!frame || *frame < 0)) key.fail("frame", "expected a frame number from 0");
    // The second ok() picks out the value that is simply absent, so a more exact fault already
    // reported for a bad value is not followed by "missing".
    if (key.ok() && !readValue(key, property, out) && key.ok()) key.fail("value", "missing");
    // Without an "ease" the key blends linearly. This must be set here, because the null a
    // TimelineKey starts with means holding the value.
    timelineEaseByName("linear", out.ease);
    if (const std::optional<std::string> ease = key.text("ease")) {
        if (!timelineEaseByName(*ease, out.ease)) {
            key.fail("ease", "unknown ease \"" + *ease + "\" (one of " + timelineEaseNames() + ")");
        }
    }
    // Asked once "frame", "value" and "ease" have all been looked up.
    key.rejectUnknownKeys();
    if (frame) out.frame = *frame;
    return key.ok();
}

bool readTrack(const Value& json, const std::string& place, TimelineProperty property,
               TimelineTrack& track, LayoutFault& fault) {
    track.property = property;
    // An empty list is refused too: valueAt() and readTimeline() take the first or last key
    // without checking.
    if (!json.IsArray() || json.Empty()) {
        LayoutProps(json, place, fault).fail(nullptr, "expected a list of keyframes");
        return false;
    }
    for (unsigned i = 0; i < json.Size(); ++i) {
        TimelineKey key;
        if (!readKey(json[i], indexed(place, i), property, key, fault)) return false;
        // Equal frames are refused as well: after a key at 10, the next must be at 11 or later.
        // valueAt() searches the keys by order and divides by the distance between neighbours.
        if (!track.keys.empty() && key.frame <= track.keys.back().frame) {
            LayoutProps(json[i], indexed(place, i), fault)
                .fail("frame", "keyframes must go forward in time");
            return false;
        }
        track.keys.push_back(key);
    }
    return true;
}

bool readFrames(const Value& json, const std::string& place, TimelineNode& node,
                LayoutFault& fault) {
    LayoutProps frames(json, place, fault);
    if (!json.IsObject()) frames.fail(nullptr, "expected an object of tracks");
    for (const PropertyName& p : kProperties) {
        const Value* keys = frames.raw(p.key);
        // A property without a track is left out entirely, so playing the timeline never sets it
        // on the node.
        if (!keys) continue;
        TimelineTrack track;
        if (!readTrack(*keys, frames.placeOf(p.key), p.property, track, fault)) return false;
        node.tracks.push_back(std::move(track));
    }
    frames.rejectUnknownKeys();
    return frames.ok();
}

// ---------------------------------------------------------------- the node tree

struct Walk {
    // Carried through the whole recursion. The counts must be complete before walkNode() starts,
    // since a name's second use may come later in the tree.
    TimelineData& data;
    LayoutFault& fault;
    std::map<std::string, int> nameCounts;
};

// Counts nodes without frames too, since a search by name could find one of those instead of the
// animated node. Parts of the wrong shape are passed over without a fault here.
void countNames(const Value& node, std::map<std::string, int>& counts) {
    if (!node.IsObject()) return;
    const auto name = node.FindMember("name");
    if (name != node.MemberEnd() && name->value.IsString()) ++counts[name->value.GetString()];
    const auto children = node.FindMember("children");
    if (children == node.MemberEnd() || !children->value.IsArray()) return;
    for (const Value& child : children->value.GetArray()) countNames(child, counts);
}

bool walkNode(const Value& json, const std::string& place, bool root, Walk& walk) {
    if (!json.IsObject()) return true;  // the node reader reports it
    LayoutProps node(json, place, walk.fault);
    const std::string name = node.text("name").value_or("");
    if (const Value* frames = node.raw("frames")) {
        // The root flag makes ActionTimeline::bind() use the target itself, so the root's name
        // does not matter for binding.
        TimelineNode animated{name, root, {}};
        if (!readFrames(*frames, node.placeOf("frames"), animated, walk.fault)) return false;
        // The root is exempt, but its name was counted: an animated child with the same name as
        // the root has a count of 2 and is refused.
        if (!root && (name.empty() || walk.nameCounts[name] != 1)) {
            node.fail("frames", name.empty() ? "an animated node needs a name"
                                             : "an animated node needs a name of its own (\"" +
                                                   name + "\" is used more than once)");
            return false;
        }
        // Stored before the children are visited, so a parent comes ahead of its descendants in
        // the list.
        walk.data.nodes.push_back(std::move(animated));
    }
    const Value* children = node.raw("children");
    if (!children || !children->IsArray()) return node.ok();
    for (unsigned i = 0; i < children->Size(); ++i) {
        // The first broken child ends the walk, and false passes up through all the levels.
        if (!walkNode((*children)[i], indexed(node.placeOf("children"), i), false, walk)) {
            return false;
        }
    }
    return node.ok();
}

bool readAnimations(LayoutProps& top, TimelineData& data, LayoutFault& fault) {
    const Value* timelines = top.raw("timelines");
    // A file may have no named ranges; its tracks are still read afterwards.
    if (!timelines) return true;
    LayoutProps all(*timelines, top.placeOf("timelines"), fault);
    if (!timelines->IsObject()) {
        all.fail(nullptr, "expected {\"name\": {\"start\": frame, \"end\": frame}}");
        return false;
    }
    for (const auto& member : timelines->GetObject()) {
        const std::string name = member.name.GetString();
        LayoutProps range(member.value, all.placeOf(name.c_str()), fault);
        const std::optional<int> start = range.integer("start"), end = range.integer("end");
        // Equal start and end are allowed and make a single-frame animation. The test for absent
        // numbers comes first, so neither is read while empty.
        if (range.ok() && (!start || !end || *start < 0 || *end < *start)) {
            range.fail(nullptr, "expected {\"start\": frame, \"end\": frame} with start <= end");
        }
        range.rejectUnknownKeys();
        if (!range.ok()) return false;
        // Both numbers are present here, because a range lacking one has failed above and
        // returned. If a name comes twice, the later range replaces the earlier.
        data.animations[name] = {*start, *end};
        data.lastFrame = std::max(data.lastFrame, *end);
    }
    return true;
}

}  // namespace

// On false, out may already hold the animations and nodes read before the fault, so it should not
// be used.
bool readTimeline(const Value& document, TimelineData& out, LayoutFault& fault) {
    LayoutProps top(document, "", fault);
    if (!readAnimations(top, out, fault)) return false;
    const Value* root = top.raw("root");
    if (!root) return true;  // the node reader reports a missing root
    Walk walk{out, fault, {}};
    // A separate pass over the whole tree, needed before walkNode() can judge whether a name is
    // unique.
    countNames(*root, walk.nameCounts);
    if (!walkNode(*root, "root", true, walk)) return false;
    for (const TimelineNode& node : out.nodes) {
        for (const TimelineTrack& track : node.tracks) {
            // The last key has the highest frame, as keys ascend. Animations ending at 60 and a
            // key at 90 give a lastFrame of 90.
            out.lastFrame = std::max(out.lastFrame, track.keys.back().frame);
        }
    }
    return true;
}

}  // namespace engine
