#pragma once
// ScratchFolder: a fresh folder of the process's own under the system temp folder (named after the tool and the
// process id), removed with everything in it when the folder goes.
#include <filesystem>
#include <string>

namespace tooldocs {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& tool);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path path;
};

} // namespace tooldocs
