#pragma once
// TextResources: shipped text files read by resource path under one root folder.
// - Load("json/scene") reads "<root>/json/scene.json", else "<root>/json/scene.txt"; a path that names its
//   extension reads just that file.
// - A missing file is an empty result and is not logged: the caller knows what it wanted and logs that. A file that
//   is not a regular file or is larger than kMaxGameFileBytes is damaged: logged, and an empty result too.
// - A path that is empty, absolute or holds ".." is refused with a log line; nothing outside the root is read.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TextResources {
public:
    explicit TextResources(std::filesystem::path root);
    // The nearest "resources" folder holding settings.json from the executable's folder upwards (build trees
    // sit inside the source tree), else "resources" in the working folder.
    static std::filesystem::path FindDefaultRoot();

    const std::filesystem::path& Root() const { return root; }
    std::optional<std::string> Load(std::string_view path) const;

private:
    std::filesystem::path root;
};

} // namespace engine
