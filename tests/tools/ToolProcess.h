#pragma once
// Runs the table tool as a separate program and works on copies of the shipped tables.
// (Inline: test programs build only their *Test.cpp files.)
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace tooltest {

struct ToolRun {
    int exitCode = -1;
    std::string output;
};

inline std::filesystem::path ToolPath(const std::string& tool = "gen-tables") {
    return std::filesystem::path(KELMAR2_BINARY_DIR) / "tools" / tool;
}

inline std::filesystem::path ShippedResources() {
    return std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources";
}

// Arguments are paths this suite makes itself; they are quoted, never taken from outside.
inline ToolRun RunTool(const std::string& arguments, const std::string& tool = "gen-tables") {
    ToolRun run;
    const std::string command = "'" + ToolPath(tool).string() + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, read);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

inline std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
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
