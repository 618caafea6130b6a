/*
 * Checks that ShaderManager feeds the global shader values from game time. One test passes a fixed
 * time straight to AssignValues and compares the globals with worked numbers; the other lets the
 * world run frames, so the manager's own per-frame update has to produce them. Both read the
 * results back through Shader's global getters.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"
#include "game/GeneralAsset/Display/ShaderManager.h"
#include "game/Scripts/GameShaders.h"
#include "support/TestWorld.h"

using engine::Shader;

TEST(ShaderManager, SetsTheAmbientOnceAndEveryTimerForTheGameTime) {
    testing_support::TestWorld world;
    engine::GameObject::Create("ShaderManager")->AddComponent<ShaderManager>();
    EXPECT_EQ(Shader::GetGlobalVector("_Amb"), glm::vec4(0.5f, 0.5f, 0.5f, 1));

    // Hand-worked values at t = 12.5 s.
    ShaderManager::AssignValues(12.5);
    // _Time1 is frac(12.5) = 0.5 and _Time2 is frac(6.25) = 0.25. _PingPong05 sits on its peak:
    // tri(25) = 1 - |1 - 1| = 1.
    const struct {
        const char* name;
        float value;
    } expected[] = {
        {"_Time1", 0.5f},        {"_Time2", 0.25f},      {"_Time3", 0.125f},     {"_Time4", 0.125f},
        {"_Time10", 0.25f},      {"_Time11", 0.13625f},  {"_Time12", 0.041625f}, {"_Time50", 0.25f},
        {"_Time100", 0.125f},    {"_Time200", 0.0625f},  {"_Time300", 0.04125f}, {"_Time400", 0.03125f},
        {"_Time1000", 0.0125f},  {"_Time2000", 0.00625f}, {"_PingPong05", 1.0f},  {"_PingPong1", 0.5f},
        {"_PingPong2", 0.25f},   {"_PingPong3", 0.1625f}, {"_PingPong4", 0.875f}, {"_Wind1", 0.0f},
        {"_Wind2", 0.5f},
    };
    // frac(0.33 * 12.5) = frac(4.125); tri(0.333 * 12.5 = 4.1625) = 1 - |0.1625 - 1|;
    // tri(0.5 * 12.5 = 6.25) = 1 - |0.25 - 1|; tri(3.125) = 1 - |1.125 - 1|.
    for (const auto& e : expected) EXPECT_NEAR(Shader::GetGlobalFloat(e.name), e.value, 1e-4f) << e.name;
    // The four components are one to four times 0.125.
    const glm::vec4 cloud = Shader::GetGlobalVector("_Rate_Cloud");
    EXPECT_NEAR(cloud.x, 0.125f, 1e-5f);
    EXPECT_NEAR(cloud.y, 0.25f, 1e-5f);
    EXPECT_NEAR(cloud.z, 0.375f, 1e-5f);
    EXPECT_NEAR(cloud.w, 0.5f, 1e-5f);
}

TEST(ShaderManager, FollowsScaledGameTimeLateInEveryFrameAndFindsTheBasicShader) {
    testing_support::TestWorld world;
    engine::GameObject::Create("ShaderManager")->AddComponent<ShaderManager>();
    world->time.timeScale = 0.2f;  // slow motion
    world.Frames(30, 1.0 / 60.0);  // 0.5 s real, 0.1 s of game time
    // Below one second neither frac nor tri has wrapped, so both equal the scaled time, 0.5 * 0.2
    // = 0.1; unscaled time would give 0.5.
    EXPECT_NEAR(Shader::GetGlobalFloat("_Time1"), 0.1f, 1e-4f);
    EXPECT_NEAR(Shader::GetGlobalFloat("_PingPong1"), 0.1f, 1e-4f);
    GameShaders::Register();
    ASSERT_NE(ShaderManager::shader_basic(), nullptr);
    EXPECT_EQ(ShaderManager::shader_basic()->name(), "Custom/Basic/Basic");
}
