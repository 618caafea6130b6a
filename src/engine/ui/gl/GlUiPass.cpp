/*
 * Turns a frame's draw list into one mesh and draws it run by run. Draw first groups neighbouring
 * items with equal state into runs, then copies their vertices into shared arrays with one index
 * list per run, and last issues a draw for each non-empty run and each pass of its material. Item
 * order is kept from start to end, because depth is ignored and later items must cover earlier
 * ones. The scissor box is the one piece of GL state set here directly, so it goes back to the
 * full target once the runs are drawn.
 */
#include "engine/ui/gl/GlUiPass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/GlApi.h"
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PropertySheet.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/UIMesh.h"

namespace engine {

namespace {

const Shader* DefaultUiShader() {
    // The registered shader is looked up first, so a second GlUiPass reuses it instead of
    // registering the same name again.
    if (const Shader* found = Shader::FindQuietly(GlUiPass::kShaderName)) return found;
    ShaderDesc desc;
    desc.name = GlUiPass::kShaderName;
    desc.renderQueue = RenderQueue::Overlay;
    ShaderPass pass;
    pass.name = "UI";
    pass.vertexSource = R"(
out vec4 v_Color;
out vec2 v_UV;
void main() {
    v_Color = a_Color;
    v_UV = a_UV;
    gl_Position = ObjectToClipPos(a_Position);
}
)";
    // _UIMode 0: picture times colour; 1: glyph coverage (alpha only) of the colour.
    pass.fragmentSource = R"(
uniform sampler2D _MainTex;
uniform float _UIMode;
in vec4 v_Color;
in vec2 v_UV;
void main() {
    vec4 t = texture(_MainTex, v_UV);
    vec4 c = _UIMode > 0.5 ? vec4(v_Color.rgb, v_Color.a * t.a) : t * v_Color;
    FragColor = vec4(c.rgb * c.a, c.a);
}
)";
    pass.blend = BlendMode::Premultiplied;
    // Without depth writes or a depth test, painting order alone decides what is on top. With
    // culling off, a quad mirrored by a negative scale still shows.
    pass.depthWrite = false;
    pass.depthTest = DepthTest::Always;
    pass.cull = CullMode::Off;
    desc.passes.push_back(pass);
    return Shader::Register(std::move(desc));
}

// A texture pointer handed to a property sheet for one frame without owning it: the draw list
// borrows its textures from the graphics, which outlive the frame's drawing.
std::shared_ptr<Texture> Borrow(const Texture* texture) {
    // Aliasing an empty shared_ptr gives a pointer with no control block, so dropping the last
    // copy deletes nothing. The texture must therefore outlive every sheet that holds it.
    return std::shared_ptr<Texture>(std::shared_ptr<Texture>(), const_cast<Texture*>(texture));
}

// Clip rectangles count only when both items are clipped, so a leftover rectangle on an unclipped
// item does not split a run.
bool SameRun(const UIDrawItem& a, const UIDrawItem& b) {
    return a.texture == b.texture && a.material == b.material && a.alphaTexture == b.alphaTexture &&
           a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
}

}  // namespace

GlUiPass::GlUiPass()
    : mesh(std::make_unique<Mesh>("UI")), material(std::make_shared<Material>(DefaultUiShader(), "UI")) {
    mesh->MarkDynamic();
}

GlUiPass::~GlUiPass() = default;

void GlUiPass::Draw(const UIDrawList& list, Graphics& graphics, float seconds) {
    draws = 0;
    if (list.items.empty()) return;
    RenderBackend& backend = graphics.backend();
    const bool gl = dynamic_cast<GlRenderBackend*>(&backend) != nullptr;
    const glm::ivec2 target{graphics.screenWidth(), graphics.screenHeight()};
    // At least 1 on each axis, which keeps the division below finite for an empty screen size. A
    // 1920 pixel target over a 960 pixel list gives a scale of 2.
    const glm::vec2 screen = glm::max(list.screenSize, glm::vec2(1));
    const glm::vec2 toTarget = glm::vec2(target) / screen;

    // Runs of items that can share one draw.
    struct Run {
        size_t first, last;  // items [first, last)
    };
    std::vector<Run> runs;
    // Only neighbours are joined: textures A, A, B, A give the runs [0,2), [2,3) and [3,4). Moving
    // the last A into the first run would paint it under B.
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (!runs.empty() && SameRun(list.items[runs.back().first], list.items[i]))
            runs.back().last = i + 1;
        else
            runs.push_back({i, i + 1});
    }

    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<std::vector<int>> triangles(runs.size());
    for (size_t r = 0; r < runs.size(); ++r) {
        for (size_t i = runs[r].first; i < runs[r].last; ++i) {
            const UIMesh& m = list.items[i].mesh;
            // Each item's indices count from its own first vertex, so they are shifted by the
            // vertices already copied: after a 4-vertex item, index 2 becomes 6.
            const int base = int(positions.size());
            for (const UIVertex& v : m.vertices) {
                positions.push_back(v.position);
                uvs.push_back(v.uv);
                colors.push_back(v.color);
            }
            for (uint32_t index : m.indices) triangles[r].push_back(base + int(index));
        }
    }
    mesh->Clear();
    mesh->SetVertices(std::move(positions));
    mesh->SetUVs(std::move(uvs));
    mesh->SetColors(std::move(colors));
    mesh->SetSubMeshCount(int(runs.size()));
    for (size_t r = 0; r < runs.size(); ++r) mesh->SetTriangles(std::move(triangles[r]), int(r));

    backend.SetRenderTarget(nullptr, {0, 0, target.x, target.y});
    CameraUniforms camera;
    // The origin is the bottom left with y upwards, as in glScissor, so clip rectangles need
    // scaling but no flip.
    camera.projection = glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f);
    camera.targetSize = glm::vec2(target);
    backend.SetCamera(camera);

    const int textureId = Shader::PropertyToID("_MainTex");
    const int modeId = Shader::PropertyToID("_UIMode");
    const int timeId = Shader::PropertyToID("_UITime");
    const PropertySheet& globals = graphics.globals();
    for (size_t r = 0; r < runs.size(); ++r) {
        const UIDrawItem& item = list.items[runs[r].first];
        if (mesh->GetIndexCount(int(r)) == 0) continue;
        // A new sheet for each run keeps one run's texture from carrying over to a run that has
        // none.
        PropertySheet block;
        if (item.texture) block.SetTexture(textureId, Borrow(item.texture));
        block.SetFloat(modeId, item.alphaTexture ? 1.0f : 0.0f);
        block.SetFloat(timeId, seconds);
        if (gl) {
            if (item.clipped) {
                // Rounded outwards so that partly covered edge pixels are kept: at scale 1.5, a
                // clip from 10.5 to 20.25 spans 15.75 to 30.375 and becomes 15 to 31, 16 pixels
                // wide.
                glm::vec2 lo = glm::floor(item.clip.min() * toTarget),
                          hi = glm::ceil(item.clip.max() * toTarget);
                lo = glm::clamp(lo, glm::vec2(0), glm::vec2(target));
                // The lower bound is the already clamped lo, so width and height cannot go
                // negative, which glScissor rejects. A rectangle wholly off the screen becomes an
                // empty box.
                hi = glm::clamp(hi, lo, glm::vec2(target));
                glScissor(GLint(lo.x), GLint(lo.y), GLsizei(hi.x - lo.x), GLsizei(hi.y - lo.y));
            } else {
                // The box of an earlier clipped run would otherwise still cut this one.
                glScissor(0, 0, target.x, target.y);
            }
        }
        DrawCall call;
        call.mesh = mesh.get();
        call.subMesh = int(r);
        call.material = item.material ? item.material : material.get();
        call.block = &block;
        call.queue = RenderQueue::Overlay;
        for (int pass = 0; pass < call.material->passCount(); ++pass) {
            call.pass = pass;
            backend.Draw(call, globals);
            ++draws;
        }
    }
    if (gl) glScissor(0, 0, target.x, target.y);
}

}  // namespace engine
