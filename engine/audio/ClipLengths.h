#pragma once
// ClipLengths: the lengths of the shipped clips, for backends that play nothing.
// - Read from a JSON object of path to seconds: { "sound/money": 0.8 }.
// - A bad file or entry is logged and skipped; a path not listed takes the fallback length when
//   one is set, and is missing otherwise.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ClipLengths {
public:
    explicit ClipLengths(std::optional<double> fallback = std::nullopt) : fallback(fallback) {}

    bool LoadText(std::string_view json, const std::string& origin);
    bool LoadFile(const std::filesystem::path& file);
    void Set(const std::string& path, double seconds);

    std::optional<double> Find(const std::string& path) const;

private:
    std::map<std::string, double> lengths;
    std::optional<double> fallback;
};

} // namespace engine
