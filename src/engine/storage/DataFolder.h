#pragma once
// The persistent data folder: where the key-value store and the save folders live.
#include <string>

namespace engine {

class World;

// The folder for `world`, created if missing, without a trailing slash: world.DataDir() when it
// is set (tests give every World its own), else the environment variable TOSSPAN_DATA_DIR, else
// SDL's per-user preference path for organisation "Tosspan", application "Tosspan". Falls back to
// the working directory (with an error in the log) when none of them can be had.
std::string PersistentDataPath(const World& world);

// The same for the current World; without one, the platform default.
std::string PersistentDataPath();

// TOSSPAN_DATA_DIR, else SDL's per-user preference path ($XDG_DATA_HOME or ~/.local/share, then
// Tosspan/Tosspan); not created (on Linux; elsewhere SDL creates it). Empty when neither exists.
std::string DefaultDataPath();

}  // namespace engine
