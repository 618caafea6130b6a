/*
 * Pins down where a material value comes from and who owns it. A draw call looks a property up in
 * its property block, then its material, then the shader's defaults, then the world's global
 * values, and finds null when none has it. Copies of a material share no settings, keywords form a
 * sorted set, and shaders are registered once by name for the whole process. Tests that touch
 * global values need a TestWorld first, since the values live in its registry.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// The static local registers the shader on the first call and hands out the same pointer
// afterwards. Registering on each call would log a duplicate-name warning.
const Shader* TestShader() {
    // Defaults for "_Rate" only: "_Amb" is left to the global value.
    static const Shader* shader = [] {
        ShaderDesc desc;
        desc.name = "Test/MaterialValues";
        ShaderPass pass;
        pass.vertexSource = "void main() { gl_Position = ObjectToClipPos(a_Position); }";
        pass.fragmentSource = "void main() { FragColor = vec4(1.0); }";
        desc.passes.push_back(pass);
        desc.defaults.SetFloat(Shader::PropertyToID("_Rate"), 0.25f);
        return Shader::Register(std::move(desc));
    }();
    return shader;
}

}  // namespace

TEST(Material, PropertyBlockOverridesMaterialOverridesShaderDefaultOverridesGlobal) {
    testing_support::TestWorld world;
    Shader::SetGlobalFloat("_Rate", 9);
    Shader::SetGlobalFloat("_Amb", 0.5f);
    Material material(TestShader());
    MaterialPropertyBlock block;
    DrawCall call;
    call.material = &material;
    // The call keeps pointers to the material and the block's properties, so later changes to
    // either show up without building the call again.
    call.block = &block.properties();
    const PropertySheet& globals = world->registry.Get<ShaderGlobals>().values;
    // Turns a null result into -1, which no case below uses as a real value.
    auto seen = [&](const char* name) {
        const PropertyValue* v = call.Resolve(Shader::PropertyToID(name), &globals);
        return v ? v->asFloat() : -1.0f;
    };

    struct Case {
        const char* step;
        std::function<void()> change;
        float rate;
        float amb;
    };
    // The steps build on each other, so their order matters. "_Rate" is 9 globally and goes 0.25
    // (default), 0.5 (material), 1 (block), then back to 0.5 once the block is cleared.
    const Case cases[] = {
        {"shader default beats the global", [] {}, 0.25f, 0.5f},
        {"material value", [&] { material.SetFloat("_Rate", 0.5f); }, 0.5f, 0.5f},
        {"material beats the global too", [&] { material.SetFloat("_Amb", 0.1f); }, 0.5f, 0.1f},
        {"block beats the material", [&] { block.SetFloat("_Rate", 1); }, 1, 0.1f},
        {"block cleared", [&] { block.Clear(); }, 0.5f, 0.1f},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_FLOAT_EQ(seen("_Rate"), c.rate) << c.step;
        EXPECT_FLOAT_EQ(seen("_Amb"), c.amb) << c.step;
    }
    EXPECT_FLOAT_EQ(seen("_Missing"), -1);
}

TEST(Material, GettersFallBackToTheShaderDefault) {
    Material material(TestShader());
    EXPECT_FLOAT_EQ(material.GetFloat("_Rate"), 0.25f);
    EXPECT_TRUE(material.HasProperty("_Rate"));
    EXPECT_FALSE(material.HasProperty("_ZBias"));
    // With neither a set value nor a shader default, the getter answers 0.
    EXPECT_FLOAT_EQ(material.GetFloat("_ZBias"), 0);
    material.SetFloat("_Rate", 1);
    EXPECT_FLOAT_EQ(material.GetFloat("_Rate"), 1);
}

TEST(Material, CopiesAreIndependent) {
    auto texture = std::make_shared<Texture2D>(1, 1);
    Material food(TestShader(), "Egg");
    food.SetTexture("_TexRaw", texture);
    food.EnableKeyword("SHADOW");
    Material copy(food);
    // A null texture set on the copy must not clear the original's.
    copy.SetTexture("_TexRaw", nullptr);
    copy.DisableKeyword("SHADOW");
    copy.SetRenderQueue(3000);
    EXPECT_EQ(food.GetTexture("_TexRaw"), texture);
    EXPECT_TRUE(food.IsKeywordEnabled("SHADOW"));
    EXPECT_EQ(food.renderQueue(), RenderQueue::Geometry);
    EXPECT_EQ(copy.renderQueue(), 3000);
}

TEST(Material, TextureOffsetAndScaleShareOneVector) {
    Material oil(BuiltinShader::UnlitTexture);
    EXPECT_EQ(oil.GetTextureScale("_MainTex"), glm::vec2(1, 1));
    oil.SetTextureOffset("_MainTex", {0.3f, 0.7f});
    oil.SetTextureScale("_MainTex", {2, 2});
    // Scale sits in x and y, offset in z and w. Setting the scale second must keep the offset
    // already there.
    EXPECT_EQ(oil.GetVector("_MainTex_ST"), glm::vec4(2, 2, 0.3f, 0.7f));
}

TEST(Material, KeywordsStaySortedAndUnique) {
    Material fxaa(BuiltinShader::UnlitTexture);
    fxaa.EnableKeyword("LUMINANCE_GREEN");
    fxaa.EnableKeyword("LOW_QUALITY");
    fxaa.EnableKeyword("LUMINANCE_GREEN");
    // Switching off a keyword that was never on adds nothing to the list.
    fxaa.SetKeyword("GAMMA_BLENDING", false);
    EXPECT_EQ(fxaa.shaderKeywords(), (std::vector<std::string>{"LOW_QUALITY", "LUMINANCE_GREEN"}));
}

TEST(Material, AMissingShaderDrawsWithTheErrorShaderAndSaysSo) {
    testing_support::LogCapture log;
    Material broken("No/SuchShader", "broken");
    EXPECT_EQ(&broken.shader(), Shader::ErrorShader());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No/SuchShader"));
}

TEST(Shader, RegisteringANameTwiceKeepsTheFirst) {
    testing_support::LogCapture log;
    ShaderDesc again;
    again.name = "Test/MaterialValues";
    again.passes.push_back(ShaderPass{});
    // Whichever registration runs first wins, and the other gets that same shader back along with
    // the warning.
    EXPECT_EQ(Shader::Register(again), TestShader());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "registered twice"));
    EXPECT_EQ(Shader::Find(BuiltinShader::UnlitTexture)->passCount(), 1);
    EXPECT_EQ(Shader::PropertyToID("_TexCKD"), Shader::PropertyToID("_TexCKD"));
    EXPECT_EQ(Shader::PropertyName(Shader::PropertyToID("_TexBRN")), "_TexBRN");
}

TEST(Shader, GlobalValuesBelongToTheWorld) {
    {
        testing_support::TestWorld world;
        Shader::SetGlobalColor("_Amb", {0.5f, 0.5f, 0.5f, 1});
        EXPECT_EQ(Shader::GetGlobalVector("_Amb"), glm::vec4(0.5f, 0.5f, 0.5f, 1));
    }
    testing_support::TestWorld fresh;
    // The first world took its globals with it, so an unset vector reads as zero.
    EXPECT_EQ(Shader::GetGlobalVector("_Amb"), glm::vec4(0));
}
