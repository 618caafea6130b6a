#pragma once
// The two scenes before the main one, and their registration with the scene manager:
//   "Splash" — the maker's splash (Larkhollow): its picture on cream and "Loading..." below;
//              it loads "Game" at once.
//   "Game"   — the logo scene (Logo): the loading screen's background with the game's logo in
//              the middle, laid out like the loading screen, so the loading screen can appear
//              over it without anything moving; it loads "Main" behind itself.
// Both draw on a canvas of their own in front of the main scene's canvases. The pictures come
// from the asset library's icons ("Larkhollow_Splash", "GLS_Background", "GLS_Logo"); without
// a library the scenes are built without them.
//
//     RegisterStartupScenes(world.scenes);
//     world.scenes.LoadScene(StartupScenes::kSplash);
namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace StartupScenes {

inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kLogo = "Game";
// The start-up canvases' order: above the main scene's panels, below the loading screen.
inline constexpr int kSortingOrder = 1000;

void BuildSplash(engine::Scene& scene);
void BuildLogo(engine::Scene& scene);

}  // namespace StartupScenes

// Registers "Splash" and "Game" ("Main" is registered by the main scene's own builder).
void RegisterStartupScenes(engine::SceneManager& scenes);
