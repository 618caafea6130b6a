#pragma once
// Draws the draw data of one Dear ImGui context onto the screen with ImGui's own OpenGL 3
// backend (Debian's libimgui carries it), after everything else of the frame. It saves and
// restores the GL state it touches, so the World's backend finds the state it left.
//
// One pass per ImGui context, made, used and destroyed with the GL context current. Desktop
// OpenGL 3.3 only: the backend's loader does not serve GLES contexts.
#include <memory>
#include <string>

struct ImGuiContext;
struct ImDrawData;

namespace engine {

class GlImmediateGuiPass {
public:
    // A pass for `context`; null, with `error`, when the current GL context cannot run it.
    static std::unique_ptr<GlImmediateGuiPass> Create(ImGuiContext* context, std::string* error = nullptr);
    ~GlImmediateGuiPass();
    GlImmediateGuiPass(const GlImmediateGuiPass&) = delete;
    GlImmediateGuiPass& operator=(const GlImmediateGuiPass&) = delete;

    // Draws `data` (the context's last frame). `fontSerial` tells when the context's font atlas
    // was rebuilt and must be uploaded again.
    void Draw(ImDrawData* data, unsigned fontSerial);

private:
    explicit GlImmediateGuiPass(ImGuiContext* context) : context(context) {}

    ImGuiContext* context;
    bool devicesMade = false;
    unsigned uploadedFont = 0;
};

}  // namespace engine
