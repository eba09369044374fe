/*
 * Makes a temp folder for the running process and deletes it again.
 */
#include "tools/common/ScratchFolder.h"

#include <fmt/format.h>

#include <system_error>
#include <unistd.h>

namespace tooldocs {

ScratchFolder::ScratchFolder(const std::string& tool)
    : path(std::filesystem::temp_directory_path() / fmt::format("kelmar2-{}-{}", tool, ::getpid())) {
    // Clears what an earlier process with the same id may have left.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error code form reports failure without throwing, as a destructor must not throw.
    std::filesystem::remove_all(path, ignored);
}

} // namespace tooldocs
