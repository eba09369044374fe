#pragma once
// TableManager: loads every configuration table once at start-up, and reads table files for them.
// - Files are read through a text loader (resource path, as "json/rank", to its text or nothing); the default
//   loader reads "<resources root>/<path>.json" from disk.
// - Init loads the tables in a fixed order, the translation table first. A file that cannot be read leaves its
//   table empty (logged by the table) and loading goes on.
// - Main thread only.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class TableManager {
public:
    using TextLoader = std::function<std::optional<std::string>(const std::string& path)>;

    static constexpr std::string_view JsonDirectory = "json/";
    static constexpr std::string_view LanguageDirectory = "language/";

    static TableManager& Instance();
    // Reads "<root>/<path>.json".
    static TextLoader DiskLoader(std::filesystem::path root);

    void SetLoader(TextLoader loader);

    void Init();
    // The text of the resource "json/" + name, or nothing when it cannot be read.
    std::optional<std::string> GetJson(const std::string& name) const;
    // The text of the resource "language/" + name, or nothing when it cannot be read.
    std::optional<std::string> GetLanguageJson(const std::string& name) const;

private:
    TableManager();

    TextLoader loader;
};
