// The setup-pose sections of a skeleton JSON file: bones, slots, skins and events.
#include <string>

#include "engine/anim/SkeletonJsonFields.h"
#include "engine/anim/SkeletonJsonParts.h"
#include "engine/core/Log.h"

namespace engine::detail {
namespace {

// Turns the "bones", "slots", "skins" and "events" members of the root object into entries of
// SkeletonData. Names in the file become indices here, looked up in what was read before, so bones
// must be read before slots, slots before skins, and skins before checkSetupAttachments. An
// element is built as a local value and appended once it has passed its checks. A fault throws out
// through the whole section and leaves the data partly filled, so the caller has to discard it.
// Place strings gather index and name on the way down, so a fault can say where it is.
const rapidjson::Value* section(const rapidjson::Value& root, const char* key) {
    return member(root, key);
}

// Names must match exactly, case included. failAt does not return, which is why the function can
// end without a value.
BlendFunc blendNamed(const std::string& name, const std::string& place) {
    if (name == "normal") return BlendFunc::ALPHA_NON_PREMULTIPLIED;
    if (name == "additive") return BlendFunc::ADDITIVE;
    if (name == "multiply") return {BlendFactor::DST_COLOR, BlendFactor::ONE_MINUS_SRC_ALPHA};
    if (name == "screen") return {BlendFactor::ONE, BlendFactor::ONE_MINUS_SRC_COLOR};
    failAt(place, "blend '" + name + "' is not normal, additive, multiply or screen");
}

// Looks only among bones already in the data, and the new bone is appended after this returns. A
// parent's index is therefore smaller than its child's, and a bone that names itself as parent is
// refused. With "root" then "arm" in the file, "arm" gets parent 0.
BoneData readBone(const rapidjson::Value& json, float scale, const SkeletonData& data,
                  const std::string& place) {
    BoneData bone;
    bone.name = requiredText(json, "name", place);
    // From here on faults carry the name too, as in bones[3] 'arm'.
    const std::string where = place + " '" + bone.name + "'";
    if (data.findBone(bone.name) >= 0) failAt(where, "a bone of that name comes earlier");
    const std::string parent = textField(json, "parent", {}, where);
    // -1 stands for "no parent", and a failed lookup is negative as well, so the next check needs
    // the name to tell the two apart.
    bone.parent = parent.empty() ? -1 : data.findBone(parent);
    if (!parent.empty() && bone.parent < 0) {
        failAt(where, "parent '" + parent + "' is not a bone listed before it");
    }
    // Together with the parent check this gives exactly one root at index 0: the first bone has
    // nothing before it to name, and a later one must name something.
    if (parent.empty() && !data.bones.empty()) failAt(where, "only the first bone has no parent");
    // The load scale applies to distances, not to angles or scale factors. At scale 0.5 an x of 40
    // becomes 20, while scaleX stays as written.
    bone.length = numberField(json, "length", 0, where) * scale;
    bone.x = numberField(json, "x", 0, where) * scale;
    bone.y = numberField(json, "y", 0, where) * scale;
    bone.rotation = numberField(json, "rotation", 0, where);
    bone.scaleX = numberField(json, "scaleX", 1, where);
    bone.scaleY = numberField(json, "scaleY", 1, where);
    return bone;
}

SlotData readSlot(const rapidjson::Value& json, const SkeletonData& data,
                  const std::string& place) {
    SlotData slot;
    slot.name = requiredText(json, "name", place);
    const std::string where = place + " '" + slot.name + "'";
    // Skins refer to slots by name, so two slots of one name could not be told apart.
    if (data.findSlot(slot.name) >= 0) failAt(where, "a slot of that name comes earlier");
    const std::string bone = requiredText(json, "bone", where);
    slot.bone = data.findBone(bone);
    if (slot.bone < 0) failAt(where, "bone '" + bone + "' is not defined");
    slot.color = colorField(json, "color", where);
    // Kept as a bare name, because the skins are not read yet; checkSetupAttachments tests it
    // afterwards.
    slot.attachment = textField(json, "attachment", {}, where);
    slot.blend = blendNamed(textField(json, "blend", "normal", where), where);
    return slot;
}

// Leaves index and slot for readSlotAttachments to set, since they depend on where the region ends
// up.
RegionAttachment readRegion(const rapidjson::Value& json, const std::string& key, float scale,
                            const std::string& place) {
    RegionAttachment region;
    region.name = key;
    // Older files name the region with "name", newer ones with "path".
    region.path = textField(json, "path", textField(json, "name", key, place), place);
    region.x = numberField(json, "x", 0, place) * scale;
    region.y = numberField(json, "y", 0, place) * scale;
    region.rotation = numberField(json, "rotation", 0, place);
    region.scaleX = numberField(json, "scaleX", 1, place);
    region.scaleY = numberField(json, "scaleY", 1, place);
    region.width = numberField(json, "width", 0, place) * scale;
    region.height = numberField(json, "height", 0, place) * scale;
    // Tested after scaling, so this refuses a missing size (default 0) and also a load scale of
    // zero or less.
    if (region.width <= 0 || region.height <= 0) failAt(place, "'width' and 'height' must be > 0");
    region.color = colorField(json, "color", place);
    return region;
}

// Appends the regions of one slot in one skin to the list shared by all skins; the skin itself
// holds just indices into it.
void readSlotAttachments(const rapidjson::Value& json, int slot, float scale,
                         const std::string& place, SkeletonData& data, SkeletonSkin& skin) {
    for (const auto& entry : asObject(json, place).GetObject()) {
        const std::string name = entry.name.GetString();
        const std::string where = child(place, name);
        asObject(entry.value, where);
        const std::string type = textField(entry.value, "type", "region", where);
        if (type != "region") {
            log("%s: %s: '%s' attachments are not drawn", data.file.c_str(), where.c_str(),
                type.c_str());
            // An undrawn attachment gets no entry in data.attachments, so it takes no index and
            // SkeletonResource asks the atlas for no region.
            data.undrawnAttachments.emplace_back(slot, name);
            continue;
        }
        RegionAttachment region = readRegion(entry.value, name, scale, where);
        // The index is the position the region is about to take: with three attachments stored it
        // is 3. SkeletonResource::regionOf relies on it, so the list must not be reordered or
        // thinned out later.
        region.index = static_cast<int>(data.attachments.size());
        region.slot = slot;
        // The slot is part of the key, so two slots can use the same attachment name. This has to
        // come before the move below, which gives the region away.
        skin.attachments[{slot, name}] = region.index;
        data.attachments.push_back(std::move(region));
    }
}

void readSkin(const std::string& name, const rapidjson::Value& slots, float scale,
              const std::string& place, SkeletonData& data) {
    SkeletonSkin skin;
    skin.name = name;
    for (const auto& entry : asObject(slots, place).GetObject()) {
        const std::string slotName = entry.name.GetString();
        const int slot = data.findSlot(slotName);
        if (slot < 0) failAt(child(place, slotName), "slot '" + slotName + "' is not defined");
        readSlotAttachments(entry.value, slot, scale, child(place, slotName), data, skin);
    }
    // The default skin goes first: it is the one shown until another is chosen.
    if (name == "default") {
        // Skins already stored move up by one: "red" then "default" in the file ends as "default",
        // "red". That breaks nothing here, because attachments record their slot and not their
        // skin.
        data.skins.insert(data.skins.begin(), std::move(skin));
    } else {
        data.skins.push_back(std::move(skin));
    }
}

}  // namespace

// Unlike the other sections, this one is required and may not be empty.
void readBones(const rapidjson::Value& root, float scale, SkeletonData& data) {
    const rapidjson::Value* bones = section(root, "bones");
    if (!bones) failAt("bones", "is missing");
    asArray(*bones, "bones");
    if (bones->Empty()) failAt("bones", "must list at least the root bone");
    for (rapidjson::SizeType i = 0; i < bones->Size(); ++i) {
        const std::string place = item("bones", i);
        // The bone is appended after readBone is done, so the duplicate check cannot find the bone
        // itself.
        data.bones.push_back(readBone(asObject((*bones)[i], place), scale, data, place));
    }
}

void readSlots(const rapidjson::Value& root, SkeletonData& data) {
    const rapidjson::Value* slots = section(root, "slots");
    if (!slots) return;
    asArray(*slots, "slots");
    for (rapidjson::SizeType i = 0; i < slots->Size(); ++i) {
        const std::string place = item("slots", i);
        data.slots.push_back(readSlot(asObject((*slots)[i], place), data, place));
    }
}

// Accepts both layouts, an object keyed by skin name or an array of named skins, and brings them
// to the same readSkin call.
void readSkins(const rapidjson::Value& root, float scale, SkeletonData& data) {
    const rapidjson::Value* skins = section(root, "skins");
    if (!skins) return;
    if (skins->IsObject()) {  // {"default": {slot: {attachment: {...}}}}
        for (const auto& entry : skins->GetObject()) {
            const std::string name = entry.name.GetString();
            readSkin(name, entry.value, scale, child("skins", name), data);
        }
        return;
    }
    asArray(*skins, "skins");  // [{"name": "default", "attachments": {...}}]
    for (rapidjson::SizeType i = 0; i < skins->Size(); ++i) {
        const std::string place = item("skins", i);
        const std::string name = requiredText(asObject((*skins)[i], place), "name", place);
        const rapidjson::Value* attachments = member((*skins)[i], "attachments");
        // In the array layout a skin without "attachments" is passed over and does not appear in
        // data.skins at all.
        if (attachments) readSkin(name, *attachments, scale, child(place, "attachments"), data);
    }
}

void checkSetupAttachments(SkeletonData& data) {
    for (size_t i = 0; i < data.slots.size(); ++i) {
        const std::string& shown = data.slots[i].attachment;
        // An empty name means the slot shows nothing in the setup pose, which is allowed. The
        // search goes by slot index as well as name, so an attachment of the same name under
        // another slot does not count.
        if (!shown.empty() && !data.hasAttachment(static_cast<int>(i), shown)) {
            failAt(item("slots", i) + " '" + data.slots[i].name + "'",
                   "attachment '" + shown + "' is in no skin");
        }
    }
}

void readEvents(const rapidjson::Value& root, SkeletonData& data) {
    const rapidjson::Value* events = section(root, "events");
    if (!events) return;
    for (const auto& entry : asObject(*events, "events").GetObject()) {
        EventData event;
        event.name = entry.name.GetString();
        const std::string place = child("events", event.name);
        // An event with no defaults is written as {}. A null value is a fault here, since the rule
        // that null counts as absent belongs to member().
        asObject(entry.value, place);
        event.intValue = intField(entry.value, "int", 0, place);
        event.floatValue = numberField(entry.value, "float", 0, place);
        event.stringValue = textField(entry.value, "string", {}, place);
        data.events.push_back(std::move(event));
    }
}

}  // namespace engine::detail
