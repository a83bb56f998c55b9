// The pictures, frames, fonts and particle files named inside a layout's node tree.
#include <rapidjson/document.h>

#include <fstream>
#include <iterator>

#include "tools/checker/LayoutCheck.h"

namespace snack::checker {

namespace {
using Value = rapidjson::Value;

// Goes through a layout's JSON on its own, beside the engine's reader, and checks the names found
// in it. checkLayoutReferences() parses the file and starts node() at "root"; node() calls itself
// for each entry of "children" and hands pictures to picture(), which passes sprite-sheet pictures
// on to frame(). The place text grows along the way, so a fault tells where it lies. Findings end
// in report(), which drops empty texts, so the result of a check can be passed to it untested.
struct Walk {
    CheckContext& ctx;
    const std::string& file;

    void report(const std::string& place, const std::string& fault) const {
        if (!fault.empty()) ctx.fault(file, place, fault);
    }
    void frame(const Value& picture, const std::string& place) const;
    void picture(const Value& picture, const std::string& place) const;
    void node(const Value& node, const std::string& place) const;
};

std::string textOf(const Value& object, const char* key) {
    const auto it = object.FindMember(key);
    return it != object.MemberEnd() && it->value.IsString() ? it->value.GetString() : "";
}

void Walk::frame(const Value& picture, const std::string& place) const {
    const std::string name = textOf(picture, "frame");
    const std::string sheet = textOf(picture, "sheet");
    if (sheet.empty()) {
        // Searches just the sheets that framesOf() has read by now, so the index must be filled
        // before layouts are walked.
        if (!ctx.sheets().anySheetHas(name))
            report(place, "frame '" + name + "' is in no sprite sheet");
        return;
    }
    // Stops at a missing sheet, so one cause does not also give a fault about the frame.
    if (const std::string missing = ctx.fileFault(sheet); !missing.empty()) {
        report(place + ".sheet", missing);
        return;
    }
    const std::set<std::string>* frames = ctx.sheets().framesOf(ctx.find(sheet));
    if (!frames) {
        report(place + ".sheet", sheet + " is not a sprite sheet");
    } else if (!frames->count(name)) {
        report(place + ".frame", "frame '" + name + "' is not in " + sheet);
    }
}

void Walk::picture(const Value& picture, const std::string& place) const {
    if (picture.IsString()) {
        report(place, ctx.imageFault(picture.GetString()));
    } else if (picture.IsObject() && !textOf(picture, "frame").empty()) {
        frame(picture, place);
    }
}

void Walk::node(const Value& node, const std::string& place) const {
    if (!node.IsObject()) return;
    // The second child of the root with a bad "image" is reported at "root.children[1].image".
    for (const char* key : {"image", "pressed", "disabled", "backgroundImage", "charMap"}) {
        if (node.HasMember(key)) picture(node[key], place + "." + key);
    }
    if (const std::string font = textOf(node, "font"); !font.empty()) {
        report(place + ".font", ctx.fontFault(font));
    }
    if (textOf(node, "type") == "Particle" && !textOf(node, "file").empty()) {
        report(place + ".file", ctx.fileFault(textOf(node, "file")));
    }
    const auto children = node.FindMember("children");
    if (children == node.MemberEnd() || !children->value.IsArray()) return;
    for (unsigned i = 0; i < children->value.Size(); ++i) {
        this->node(children->value[i], place + ".children[" + std::to_string(i) + "]");
    }
}
}  // namespace

void checkLayoutReferences(CheckContext& ctx, const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    rapidjson::Document json;
    json.Parse(text.c_str(), text.size());
    // Returns without a fault, since checkLayout() has the engine's reader build the file first
    // and reports there when that fails.
    if (json.HasParseError() || !json.IsObject() || !json.HasMember("root")) return;
    Walk{ctx, fullPath}.node(json["root"], "root");
}

}  // namespace snack::checker
