#pragma once
// TableManager: loads every configuration table once at start-up, and reads table files for them.
// - Files are read through the current GameContext's text loader (resource path, as "json/rank", to its text or
//   nothing); without one, the disk loader reads "resources/<path>.json" under the working folder.
// - Init loads the tables of the list the program registered (UseTables), in its order. An entry without a
//   loader is a table the game has no class for yet: its file is not read. A file that cannot be read leaves its
//   table empty (logged by the table) and loading goes on.
// - Main thread only.
#include "core/Singleton.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// One entry of the loading order: a table file's name and what loads it.
struct TableFile {
    std::string_view name;
    void (*load)() = nullptr;

    template <class Table> static constexpr TableFile Of(std::string_view name) {
        return {name, [] { Table::Instance().Load(); }};
    }
};

class TableManager : public Singleton<TableManager> {
public:
    using TextLoader = std::function<std::optional<std::string>(const std::string& path)>;

    static constexpr std::string_view JsonDirectory = "json/";
    static constexpr std::string_view LanguageDirectory = "language/";

    // Reads "<root>/<path>.json".
    static TextLoader DiskLoader(std::filesystem::path root);

    // Binds the current context to the loader every later read uses; empty: the disk loader under "resources".
    void SetLoader(TextLoader loader);
    // The loading order Init walks; the entries must outlive their use.
    void UseTables(std::span<const TableFile> tables);

    void Init();
    // Nothing: the tables are the same in every scene.
    void SceneChange(int /*sid*/) {}
    // The text of the resource "json/" + name, or nothing when it cannot be read.
    std::optional<std::string> GetJson(const std::string& name) const;
    // The text of the resource "language/" + name, or nothing when it cannot be read.
    std::optional<std::string> GetLanguageJson(const std::string& name) const;

private:
    std::optional<std::string> Read(const std::string& path) const;

    std::span<const TableFile> tables;
};
