// The tables whose file names are built from several fields, or that name animations: read
// with the game's own records, so the checker builds each name exactly as the game does.
#include <rapidjson/document.h>

#include <fstream>
#include <iterator>

#include "Entity/ConfigRecords.h"
#include "Entity/HallDots.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/LayoutReader.h"
#include "engine/anim/Timeline.h"
#include "tools/checker/LogTap.h"
#include "tools/checker/SkeletonCheck.h"
#include "tools/checker/TableCheck.h"

namespace snack::checker {

namespace {
using Value = rapidjson::Value;

// Checks rows of the game's tables against the assets they point at, parsing decoration, sound,
// role and animation rows with the game's own record types. Each public check walks its table
// through forEachRow, which hands over the row and a place label, and files problems with
// ctx.fault under the table path, that label and the field. Role and armature rows load a
// skeleton, other animation rows a layout timeline, and Dot rows are looked up in a map of layout
// points. Rows that are not objects are passed over without a fault.
template <class Fn>
void forEachRow(const Value& rows, Fn&& fn) {
    // A table that is not an array gives no rows and no fault from here.
    if (!rows.IsArray()) return;
    for (unsigned i = 0; i < rows.Size(); ++i) {
        // The label is made from the index in the whole array, so skipped rows do not shift the
        // labels of later ones.
        if (rows[i].IsObject()) fn(rows[i], rowPlace(i));
    }
}

// The rows of another table, found as the game finds it; an empty array when it is not there.
rapidjson::Document openTable(CheckContext& ctx, const std::string& name) {
    // A file that cannot be opened leaves the text empty, which is a parse error and so ends as
    // the empty array. Malformed JSON and a top level other than an array end the same way, so
    // callers can iterate without checking.
    rapidjson::Document json;
    std::ifstream in(ctx.find(name), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Parse copies strings into the document, so the result stays valid after the text is gone.
    json.Parse(text.c_str());
    if (json.HasParseError() || !json.IsArray()) json.SetArray();
    return json;
}

// The role actions of one role must be animations of its skeleton.
void checkRoleActions(CheckContext& ctx, const Role& role, const engine::SkeletonData& data) {
    const std::string table = "config/RoleAction.json";
    const rapidjson::Document actions = openTable(ctx, table);
    forEachRow(actions, [&](const Value& row, const std::string& place) {
        const RoleAction action = RoleAction::from(row);
        // The action's id is matched against the role's id, so the whole table is scanned for each
        // role and rows of other roles are skipped.
        if (action.id != role.id || data.findAnimation(action.actionName)) return;
        // The fault is filed under the action table and its row, not the role table being checked;
        // the message names the role.
        ctx.fault(ctx.find(table), place + ".ActionName",
                  role.json + " (role " + std::to_string(role.id) + ") has no animation '" +
                      action.actionName + "'");
    });
}

// Without an armature nothing more can be checked, so that fault ends the record. The name and
// movement checks are independent, and one row can report both.
void checkArmatureRecord(CheckContext& ctx, const std::string& path, const Ani& ani,
                         const std::string& place) {
    std::string fault;
    const auto armature =
        loadSkeleton(ani.filePath, engine::ArmatureDataManager::atlasPathOf(ani.filePath), fault);
    if (!armature) {
        ctx.fault(path, place + ".FilePath", ctx.relative(fault));
        return;
    }
    const std::string name = engine::ArmatureDataManager::armatureNameOf(ani.filePath);
    if (ani.fileName != name) {
        ctx.fault(
            path, place + ".FileName",
            "'" + ani.fileName + "' is not the armature of " + ani.filePath + " ('" + name + "')");
    }
    // An empty AniName is accepted and means there is no movement to look for.
    if (!ani.aniName.empty() && !armature->getData()->findAnimation(ani.aniName)) {
        ctx.fault(path, place + ".AniName",
                  ani.filePath + " has no movement '" + ani.aniName + "'");
    }
}

void checkLayoutRecord(CheckContext& ctx, const std::string& path, const Ani& ani,
                       const std::string& place) {
    // Declared first so that it is alive while the timeline is created.
    LogTap quiet;
    // The RefPtr keeps the timeline alive until the lookup below is done.
    engine::RefPtr<engine::ActionTimeline> timeline(
        engine::LayoutReader::createTimeline(ani.filePath));
    if (!timeline) return;  // the layout's own check says why
    if (!ani.aniName.empty() && !timeline->isAnimationInfoExists(ani.aniName)) {
        ctx.fault(path, place + ".AniName",
                  ani.filePath + " has no timeline '" + ani.aniName + "'");
    }
}
// Walking paths and dish spots name points of the hall-path layout ("Dot" fields).
void checkDots(CheckContext& ctx, const std::string& path, const Value& rows,
               const hall_dots::DotMap& dots, const std::string& how) {
    const std::string layout = std::string(hall_dots::kLayout);
    // With no points every Dot would fail, so the table gets one fault with no row instead of one
    // for each row.
    if (dots.empty()) {
        ctx.fault(path, "", layout + " gives no points (" + how + ")");
        return;
    }
    forEachRow(rows, [&](const Value& row, const std::string& place) {
        const auto dot = row.FindMember("Dot");
        // FindMember copes with a missing field, where indexing would assert. Rows whose Dot is
        // absent or not a string are left alone here.
        if (dot == row.MemberEnd() || !dot->value.IsString()) return;
        if (dots.count(dot->value.GetString())) return;
        ctx.fault(path, place + ".Dot",
                  "'" + std::string(dot->value.GetString()) + "' is not a point of " + layout +
                      " (" + how + ")");
    });
}
}  // namespace

// Path rows look points up by node name, while checkPotTable goes by child tag. The two maps come
// from the same layout but need not hold the same points, so each table must keep its own lookup;
// the last argument tells the reader of a fault which one was used.
void checkPathTable(CheckContext& ctx, const std::string& path, const Value& rows) {
    LogTap quiet;
    checkDots(ctx, path, rows, hall_dots::dotsByName(),
              "read by name, Dot_0 to Dot_30 under " + std::string(hall_dots::kPanel));
}

// The tap is made before the map is built, so it is already in place while the layout is read.
void checkPotTable(CheckContext& ctx, const std::string& path, const Value& rows) {
    LogTap quiet;
    checkDots(ctx, path, rows, hall_dots::dotsByChildTag(),
              "read as Dot_<tag> of the children of " + std::string(hall_dots::kPanel));
}

void checkDecorationTable(CheckContext& ctx, const std::string& path, const Value& rows) {
    forEachRow(rows, [&](const Value& row, const std::string& place) {
        const Decoration decoration = Decoration::from(row);
        // No return is needed after this fault, since the loop below then has nothing to visit.
        if (decoration.pics.empty()) ctx.fault(path, place + ".Pics", "names no pictures");
        for (const std::string& picture : decoration.pics) {
            // Each picture is tested on its own, so a row with three bad pictures gives three
            // faults under the same field.
            const std::string fault = ctx.imageFault(picture);
            if (!fault.empty()) ctx.fault(path, place + ".Pics", fault + " (Path + Pics)");
        }
    });
}

void checkSoundTable(CheckContext& ctx, const std::string& path, const Value& rows) {
    forEachRow(rows, [&](const Value& row, const std::string& place) {
        // The record joins the fields into one path. A fault is therefore placed at MusicFile even
        // when the AndroidFile part is the wrong one, and the message spells out the parts.
        const std::string file = Sound::from(row).soundFile();
        if (file.empty()) return;
        const std::string fault = ctx.fileFault(file);
        if (!fault.empty()) {
            ctx.fault(path, place + ".MusicFile", fault + " (AndroidFile + MusicFile + .ogg)");
        }
    });
}

// The skeleton is loaded once both files are found, and its animations are then compared with the
// rows of the action table. A skeleton that fails to load is reported at Json, and its actions are
// not checked, as there is nothing to compare them with.
void checkRoleTable(CheckContext& ctx, const std::string& path, const Value& rows) {
    forEachRow(rows, [&](const Value& row, const std::string& place) {
        const Role role = Role::from(row);
        if (ctx.find(role.json).empty() || ctx.find(role.atlas).empty()) return;  // named above
        std::string fault;
        const auto skeleton = loadSkeleton(role.json, role.atlas, fault);
        if (!skeleton) {
            ctx.fault(path, place + ".Json", ctx.relative(fault));
            return;
        }
        checkRoleActions(ctx, role, *skeleton->getData());
    });
}

// Picks the check by the kind of file. The order matters: an empty path is reported before any
// lookup, and a file that is not found stops before either loader runs. A .json whose atlas is
// found is an armature; a .json without one, or any other extension such as .csb, is treated as a
// layout.
void checkAniTable(CheckContext& ctx, const std::string& path, const Value& rows) {
    forEachRow(rows, [&](const Value& row, const std::string& place) {
        const Ani ani = Ani::from(row);
        if (ani.filePath.empty()) {
            ctx.fault(path, place + ".FilePath", "names no file");
        } else if (ctx.find(ani.filePath).empty()) {
            return;  // named above
        } else if (ani.filePath.ends_with(".json") &&
                   !ctx.find(engine::ArmatureDataManager::atlasPathOf(ani.filePath)).empty()) {
            checkArmatureRecord(ctx, path, ani, place);
        } else {
            checkLayoutRecord(ctx, path, ani, place);
        }
    });
}

}  // namespace snack::checker
