/*
 * Makes a folder with a unique name under the system's temporary directory, and removes it with
 * its contents.
 */
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
    // mkdtemp overwrites the six X's in place, so the pattern ends up as the real name.
    std::string pattern = std::filesystem::temp_directory_path() / "skarnell-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
