/*
 * Has mkdtemp replace the X's in `path` itself, so that the member names the new folder.
 */
#include "engine/platform/TempDir.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

TempDir::TempDir() : path(std::filesystem::temp_directory_path() / "bellhop-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
}

TempDir::~TempDir() {
    // Errors are dropped, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace engine
