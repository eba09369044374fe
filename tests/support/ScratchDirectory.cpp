/*
 * Makes a uniquely named directory under the system's temporary folder and removes the whole tree
 * with the object.
 */
#include "tests/support/ScratchDirectory.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace testsupport {

ScratchDirectory::ScratchDirectory() {
    // mkdtemp fills in the six X characters in place, so afterwards this string holds the real
    // name.
    std::string pattern = (std::filesystem::temp_directory_path() / "kelmar2-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("could not make a scratch directory");
    path = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

const std::filesystem::path& ScratchDirectory::Path() const {
    return path;
}

} // namespace testsupport
