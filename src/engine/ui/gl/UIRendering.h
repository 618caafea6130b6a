#pragma once
// Puts the World's canvases on the screen: every frame, after the 3D cameras (as an overlay of
// the World's Graphics), the UISystem's draw list is built and drawn by a GlUiPass through the
// World's render backend. Install once the backend is in place (GlRenderBackend::Install), with
// its context current, in the window and in offscreen renders alike. Headless worlds without a
// GL backend need nothing: their draw lists are still built, just not drawn.
#include <string>

namespace engine {

class World;

// Installs the UI drawing into `world` (again: nothing). False, with `error`, when the World's
// backend cannot draw (the null backend).
bool InstallUIRendering(World& world, std::string* error = nullptr);
// Removes it again (the World's teardown does it too).
void UninstallUIRendering(World& world);
// Draws made for the last frame's UI (0 when not installed).
int UIRenderingDrawCount(World& world);

}  // namespace engine
