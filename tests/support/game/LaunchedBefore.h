#pragma once
// A data folder that has seen a launch already: the flag First stored as an earlier launch
// leaves it (with the tree's index, as the quitting game writes it), so the set-up opens the
// stage select instead of the first launch's tutorial.
#include <filesystem>

// In the current World's store.
void StoreLaunchedBefore();

// In the data folder `data`, through a World of its own.
void MarkLaunchedBefore(const std::filesystem::path& data);
