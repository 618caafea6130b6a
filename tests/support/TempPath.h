// A path in the temporary folder that no other test run uses at the same time: the name with
// this process's id in front ("tosspan-<pid>-<name>"), so two test runs side by side never
// write over each other's files.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

std::filesystem::path TempPath(const std::string& name);

}  // namespace testing_support
