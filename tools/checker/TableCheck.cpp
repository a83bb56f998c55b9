// Reading a table and checking every file name it holds.
#include "tools/checker/TableCheck.h"

#include <rapidjson/error/en.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace snack::checker {

namespace {
using Value = rapidjson::Value;

// Parses a table and checks it in two passes. checkNames() walks the whole JSON tree, whatever its
// shape, and looks up each text that isFileName() takes for a file. Then, if the table's file name
// is in rules(), its own rule gets the same parsed document for what a single text cannot show,
// such as names built from several fields. A table that does not parse gets one fault and neither
// pass.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool isPicture(const std::string& text) {
    return endsWith(text, ".png") || endsWith(text, ".jpg") || endsWith(text, ".jpeg");
}

// A text that names a file: no spaces, and one of the endings the game loads.
bool isFileName(const std::string& text) {
    // Keeps sentences that happen to end in a file name from being looked up as files.
    if (text.find_first_of(" \t\n") != std::string::npos) return false;
    for (const char* ending :
         {".csb", ".json", ".atlas", ".plist", ".ogg", ".mp3", ".wav", ".ttf", ".ttc", ".fnt"}) {
        if (endsWith(text, ending)) return true;
    }
    return isPicture(text);
}

// Builds the place while descending: in [{"Icon": "a.png"}] the text is reported at "[0].Icon".
// Numbers, booleans and nulls are passed over.
void checkNames(CheckContext& ctx, const std::string& path, const Value& value,
                const std::string& place) {
    if (value.IsString()) {
        const std::string text = value.GetString();
        if (!isFileName(text)) return;
        const std::string fault = isPicture(text) ? ctx.imageFault(text) : ctx.fileFault(text);
        if (!fault.empty()) ctx.fault(path, place, fault);
    } else if (value.IsArray()) {
        for (unsigned i = 0; i < value.Size(); ++i) {
            checkNames(ctx, path, value[i], place + rowPlace(i));
        }
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject()) {
            const std::string key = member.name.GetString();
            // An empty place means the top level, where a key stands without a leading dot.
            checkNames(ctx, path, member.value, place.empty() ? key : place + "." + key);
        }
    }
}

using Rule = void (*)(CheckContext&, const std::string&, const Value&);

// Keyed by bare file name, compared exactly; a table not listed here gets just the general name
// check. A new rule must be entered here to run.
const std::map<std::string, Rule>& rules() {
    static const std::map<std::string, Rule> byName{{"Decoration.json", checkDecorationTable},
                                                    {"Sound.json", checkSoundTable},
                                                    {"Role.json", checkRoleTable},
                                                    {"Ani.json", checkAniTable},
                                                    {"Path.json", checkPathTable},
                                                    {"Pot.json", checkPotTable}};
    return byName;
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

std::string rowPlace(unsigned row) {
    return "[" + std::to_string(row) + "]";
}

void checkTable(CheckContext& ctx, const ResourceFile& file) {
    const std::string path = ctx.absolute(file.path);
    rapidjson::Document json;
    json.Parse(readWhole(path).c_str());
    if (json.HasParseError()) {
        ctx.fault(path, "byte " + std::to_string(json.GetErrorOffset()),
                  std::string("bad JSON: ") + rapidjson::GetParseError_En(json.GetParseError()));
        return;
    }
    checkNames(ctx, path, json, "");
    // Drops the folders, so "config/Role.json" finds the rule for "Role.json".
    const auto rule = rules().find(std::filesystem::path(file.name).filename().string());
    // Nothing but the parse has been tested by now, so a rule may be handed a root that is not an
    // array.
    if (rule != rules().end()) rule->second(ctx, path, json);
}

}  // namespace snack::checker
