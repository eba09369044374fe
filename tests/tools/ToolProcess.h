#pragma once
// Runs the table tool as a separate program and works on copies of the shipped tables.
// (Inline: test programs build only their *Test.cpp files.)
#include "tests/support/ProgramRun.h"

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>

namespace tooltest {

using ToolRun = testing_support::ProgramRun;
using testing_support::Quoted;

inline std::filesystem::path ToolPath(const std::string& tool = "gen-tables") {
    return std::filesystem::path(KELMAR2_BINARY_DIR) / "tools" / tool;
}

inline std::filesystem::path ShippedResources() {
    return std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources";
}

// Arguments are paths this suite makes itself; they are quoted, never taken from outside.
inline ToolRun RunTool(const std::string& arguments, const std::string& tool = "gen-tables") {
    return testing_support::RunProgram(Quoted(ToolPath(tool)) + " " + arguments);
}

// A scratch copy of shipped resource folders (the tables unless told), removed when the test ends.
class TableCopy {
public:
    explicit TableCopy(const std::string& name, std::initializer_list<const char*> folders = {"json", "language"})
        : root(std::filesystem::temp_directory_path() / ("kelmar2-tables-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        for (const char* folder : folders)
            std::filesystem::copy(ShippedResources() / folder, root / folder, std::filesystem::copy_options::recursive);
    }
    ~TableCopy() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    TableCopy(const TableCopy&) = delete;
    TableCopy& operator=(const TableCopy&) = delete;

    const std::filesystem::path& Root() const { return root; }

private:
    std::filesystem::path root;
};

} // namespace tooltest
