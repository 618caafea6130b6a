/*
 * Joins the system's temporary folder and the prefixed name without creating anything on disk.
 */
#include "support/TempPath.h"

#include <unistd.h>

namespace testing_support {

std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("tosspan-" + std::to_string(::getpid()) + "-" + name);
}

}  // namespace testing_support
