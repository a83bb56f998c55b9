// The files of one top folder (res/ or res_cn/) and what each one is, by its place and ending:
//   *.csb                                  layout
//   Minigames/**.json                      layout, or an armature when an .atlas of the same
//                                          name lies beside it
//   skeleton/**.json                       skeleton (with the .atlas of the same name)
//   *.atlas                                texture atlas
//   *.plist                                sprite sheet or particle system (told by content)
//   config/*.json                          table
#pragma once

#include <string>
#include <vector>

namespace snack::checker {

enum class FileKind { LAYOUT, SKELETON, ATLAS, PLIST, TABLE, OTHER };

struct ResourceFile {
    std::string path;  // under the root: "res/ui/UI_Loading.csb"
    std::string name;  // as the game names it: "ui/UI_Loading.csb"
    FileKind kind = FileKind::OTHER;
};

// Sorted by path, so that every run reports in the same order; empty when the folder is absent.
[[nodiscard]] std::vector<ResourceFile> listResources(const std::string& root,
                                                      const std::string& top);
// Which kind the file of that name (under its top folder) is.
[[nodiscard]] FileKind kindOf(const std::string& topFolder, const std::string& name);

// "a/b.json" -> "a/b.atlas".
[[nodiscard]] std::string withExtension(const std::string& name, const std::string& extension);

}  // namespace snack::checker
