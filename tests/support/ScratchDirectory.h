#pragma once
// ScratchDirectory: a fresh, empty directory for one test, removed with everything in it by the destructor.
#include <filesystem>

namespace testsupport {

class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const;

private:
    std::filesystem::path path;
};

} // namespace testsupport
