#pragma once
// ResourcesFolder: where the program finds its game data.
// - --resources names the folder. Without it, the first of "<program folder>/resources" (the build tree links the
//   checkout's folder there) and the installed place beside the program ("<program folder>/../share/kelmar2/
//   resources" as `cmake --install` lays it out).
// - A folder is the game data when it holds settings.json; when none does, one line names every place looked at.
#include <filesystem>
#include <string>

struct ResourcesFolder {
    std::filesystem::path folder; // empty when none was found
    std::string refusal;          // then: the line saying where it looked

    static ResourcesFolder Find(const std::filesystem::path& named);
};
