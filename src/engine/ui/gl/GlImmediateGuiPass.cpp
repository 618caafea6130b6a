#include "engine/ui/gl/GlImmediateGuiPass.h"

#include "engine/render/gl/GlApi.h"
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

namespace engine {

namespace {
// Makes `context` ImGui's current one for a scope.
class ContextScope {
public:
    explicit ContextScope(ImGuiContext* context) : previous(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    ~ContextScope() { ImGui::SetCurrentContext(previous); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    ImGuiContext* previous;
};
}  // namespace

std::unique_ptr<GlImmediateGuiPass> GlImmediateGuiPass::Create(ImGuiContext* context, std::string* error) {
    if (!context) {
        if (error) *error = "no interface context";
        return nullptr;
    }
#ifdef __EMSCRIPTEN__
    // WebGL 2: the backend is built for GLES 3.0.
    const char* glsl = "#version 300 es";
#else
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33) {
        if (error) *error = "the immediate interface draws on desktop OpenGL 3.3 or later only";
        return nullptr;
    }
    const char* glsl = "#version 330 core";
#endif
    ContextScope scope(context);
    if (ImGui::GetIO().BackendRendererUserData) {
        if (error) *error = "the interface context already has a renderer";
        return nullptr;
    }
    if (!ImGui_ImplOpenGL3_Init(glsl)) {
        if (error) *error = "ImGui's OpenGL 3 backend did not start";
        return nullptr;
    }
    return std::unique_ptr<GlImmediateGuiPass>(new GlImmediateGuiPass(context));
}

GlImmediateGuiPass::~GlImmediateGuiPass() {
    ContextScope scope(context);
    ImGui_ImplOpenGL3_Shutdown();
}

void GlImmediateGuiPass::Draw(ImDrawData* data, unsigned fontSerial) {
    if (!data || !data->Valid || data->CmdListsCount == 0) return;
    ContextScope scope(context);
    if (!devicesMade) {
        // Compiles the shaders and uploads the font atlas.
        ImGui_ImplOpenGL3_NewFrame();
        devicesMade = true;
        uploadedFont = fontSerial;
    } else if (fontSerial != uploadedFont) {
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
        uploadedFont = fontSerial;
    }
    // The frame was laid out before this upload may have happened: its draws name the atlas
    // texture it had then. The font atlas is the only texture the interface draws with.
    const ImTextureID atlas = ImGui::GetIO().Fonts->TexID;
    for (int i = 0; i < data->CmdListsCount; ++i)
        for (ImDrawCmd& cmd : data->CmdLists[i]->CmdBuffer) cmd.TextureId = atlas;
    ImGui_ImplOpenGL3_RenderDrawData(data);
}

}  // namespace engine
