#pragma once
// SkeletonRegistry: the skeleton data sets loaded so far, by name.
// - Files are JSON: { "name", "armatures": [ { "name", "defaultAnimation",
//     "slots": [ { "name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "alpha", "z",
//                  "displays": [ "<sprite>" or { "name", "sprite", "x", "y" } ] } ],
//     "animations": [ { "name", "duration", "playTimes", "events": [ { "name", "time", "type": "frame"|"sound" } ],
//                       "timelines": [ { "slot", "keys": [ { "time", "x", "y", "rotation", "scaleX", "scaleY",
//                                                            "alpha", "ease": "smooth"|"linear"|"step" } ],
//                                        "displays": [ { "time", "display" } ] } ] } ] } ] }.
//   Omitted numbers take the identity (0 for x, y and rotation, 1 for scales and alpha), z the slot's place in
//   the list; omitted ease is smooth.
// - A slot whose parent is not an earlier slot hangs from the root; a timeline of no slot, or a display key of
//   no display of the armature, is skipped; each is logged.
// - A file that will not parse is logged and skipped; a nameless or malformed row is logged and
//   skipped, the rest of the file loads. Loading a name again replaces that data set; armatures
//   built from the old one keep it.
#include "engine/skeleton/SkeletonData.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SkeletonRegistry {
public:
    // Each returns whether a data set was loaded; `origin` names the source in log lines.
    bool LoadText(std::string_view json, const std::string& origin);
    bool LoadFile(const std::filesystem::path& file);
    // Loads every *.json file of the folder, in name order; returns how many loaded.
    int LoadDirectory(const std::filesystem::path& folder);
    // Looks in the folder only when a name is first asked for: Find(name) then loads <folder>/<name>.json, a
    // file holding the data set of its own name. A name that is not a plain file name is never looked up.
    void AddFolder(std::filesystem::path folder);

    void Add(SkeletonData data);
    // nullptr when no data set of this name is loaded.
    std::shared_ptr<const SkeletonData> Find(const std::string& name) const;

private:
    void Keep(SkeletonData data) const;

    // Found on first use (Find stays a query to its callers).
    mutable std::map<std::string, std::shared_ptr<const SkeletonData>> sets;
    std::vector<std::filesystem::path> folders;
};

} // namespace engine
