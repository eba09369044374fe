#pragma once
// Runs the table tool (or another program) as a separate process and works on copies of the shipped tables.
// (Inline: test programs build only their *Test.cpp files.)
#include <cstdio>
#include <filesystem>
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
inline ToolRun RunCommand(const std::string& program, const std::string& arguments) {
    ToolRun run;
    const std::string command = "'" + program + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, read);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

inline ToolRun RunTool(const std::string& arguments) {
    return RunCommand(ToolPath().string(), arguments);
}

inline std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// A scratch copy of the shipped tables, removed when the test ends.
class TableCopy {
public:
    explicit TableCopy(const std::string& name)
        : root(std::filesystem::temp_directory_path() / ("kelmar2-tables-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        for (const char* folder : {"json", "language"})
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
