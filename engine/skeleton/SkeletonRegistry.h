#pragma once
// SkeletonRegistry: the skeleton data sets loaded so far, by name.
// - Files are JSON: { "name", "armatures": [ { "name", "defaultAnimation", "animations": [ { "name",
//   "duration", "playTimes", "events": [ { "name", "time" } ] } ], "slots": [ { "name", "displays" } ] } ] }.
// - A file that will not parse is logged and skipped; a nameless or malformed row is logged and
//   skipped, the rest of the file loads. Loading a name again replaces that data set; armatures
//   built from the old one keep it.
#include "engine/skeleton/SkeletonData.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SkeletonRegistry {
public:
    // Each returns whether a data set was loaded; `origin` names the source in log lines.
    bool LoadText(std::string_view json, const std::string& origin);
    bool LoadFile(const std::filesystem::path& file);
    // Loads every *.json file of the folder, in name order; returns how many loaded.
    int LoadDirectory(const std::filesystem::path& folder);

    void Add(SkeletonData data);
    // nullptr when no data set of this name is loaded.
    std::shared_ptr<const SkeletonData> Find(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<const SkeletonData>> sets;
};

} // namespace engine
