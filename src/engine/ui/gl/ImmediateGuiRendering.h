#pragma once
// Puts the World's immediate-mode interface (ImmediateGui) on the screen: every frame, after the
// canvas (a Graphics overlay installed after InstallUIRendering's), the interface's last frame is
// drawn through ImGui's OpenGL 3 backend. Install once the GL backend is in place, with its
// context current, in the window and in offscreen renders alike. Headless worlds without it still
// run the interface's logic every frame; nothing is drawn.
#include <string>

namespace engine {

class World;

// Installs the drawing into `world` (again: nothing). False, with `error`, when the World's
// backend cannot draw (the null backend) or the GL context cannot run ImGui's backend.
bool InstallImmediateGuiRendering(World& world, std::string* error = nullptr);
// Removes it again (the World's teardown does it too).
void UninstallImmediateGuiRendering(World& world);

}  // namespace engine
