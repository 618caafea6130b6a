// World-space text, the ready-made scroll view and mesh modifiers.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UISystem.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

TEST(TextMeshTest, BuildsGlyphQuadsAroundItsAnchorInTheTextColour) {
    TestWorld world;
    auto* o = GameObject::Create("caption");
    auto* text = o->AddComponent<TextMesh>();
    text->SetText("Tap <color=#ff0000>to</color> start");
    text->ChangeColor({0, 0, 1, 1});
    world->Step(1.0 / 60);
    // The reference is kept and read again after the anchor changes, so the last checks rely on
    // the text being rebuilt into this same Mesh object.
    const Mesh& mesh = *o->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_EQ(mesh.vertexCount(), 4 * 10);  // ten visible characters
    int red = 0, blue = 0;
    for (const glm::vec4& c : mesh.colors()) {
        red += c == glm::vec4(1, 0, 0, 1);
        blue += c == glm::vec4(0, 0, 1, 1);
    }
    // Each glyph has four vertices. The two letters of "to" make 8 red ones and the other eight
    // letters 32 blue; spaces and tags add none.
    EXPECT_EQ(red, 8);
    EXPECT_EQ(blue, 32);
    // Centred on the object: the box reaches as far left as right.
    Bounds b = mesh.bounds();
    EXPECT_NEAR(b.min().x, -b.max().x, text->size().x * 0.1f);
    EXPECT_GT(text->size().x, 0.5f);
    EXPECT_TRUE(o->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture() != nullptr);

    // With the lower left anchor the text extends right and up from the object, so both minimums
    // must lie near zero or above; a little negative slack is allowed.
    text->anchor = TextAnchor::LowerLeft;
    world->Step(1.0 / 60);
    EXPECT_GE(mesh.bounds().min().x, -0.05f);
    EXPECT_GE(mesh.bounds().min().y, -0.2f);
}

TEST(ScrollViewTest, RowsStackInTheContentWhichScrollsInsideTheClippedViewport) {
    TestWorld world;
    Input::Current().SetScreen({400, 800}, 96);
    auto* canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    ScrollView view = CreateScrollView("List", canvas);
    RectOf(*view.root).sizeDelta = {200, 300};
    for (int i = 0; i < 10; ++i) {
        auto* row = CreateUIObject("row", &view.content->gameObject());
        row->AddComponent<Image>();
        row->AddComponent<LayoutElement>()->preferredH = 50;
    }
    world.Frames(1);
    EXPECT_FLOAT_EQ(view.content->size().y, 500);
    EXPECT_FLOAT_EQ(view.content->size().x, 200);
    // The first row sits at the top of the viewport.
    Rect first = RectOf(view.content->transform().GetChild(0)->gameObject()).WorldRect();
    Rect port = view.viewport->WorldRect();
    EXPECT_FLOAT_EQ(first.max().y, port.max().y);
    // A row scrolled out of view catches no rays there.
    view.scrollRect->SetNormalizedPosition({0, 0});
    world.Frames(1);
    EXPECT_NEAR(RectOf(view.content->transform().GetChild(9)->gameObject()).WorldRect().min().y, port.min().y,
                0.01f);
    // Content of 500 in a 300 viewport has risen by 200, which puts four rows above the top edge.
    // The fourth covers the first 50 units above it, so this point 10 above lies on that row and
    // only clipping can turn the ray away.
    Graphic* hit = UISystem::Current().Raycast({200, port.max().y + 10});
    EXPECT_EQ(hit, nullptr);
}

struct DoubleUp : Component, IMeshModifier {
    void ModifyMesh(UIMesh& mesh, const Graphic&) override {
        // The mesh is copied first because a vector must not be given its own range to insert, and
        // the index loop must not run over the vector it appends to.
        UIMesh copy = mesh;
        for (auto& v : copy.vertices) v.position.x += 1000;
        // Taken before the vertices are appended, so that copied indices point at the copies: with
        // 4 vertices, index 2 becomes 6.
        auto base = uint32_t(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), copy.vertices.begin(), copy.vertices.end());
        for (uint32_t i : copy.indices) mesh.indices.push_back(base + i);
    }
};

TEST(MeshModifierTest, EnabledModifiersChangeTheGraphicsGeometryBeforeDrawing) {
    TestWorld world;
    auto* canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto* o = CreateUIObject("box", canvas);
    o->AddComponent<Image>();
    auto* modifier = o->AddComponent<DoubleUp>();
    EXPECT_EQ(UISystem::Current().BuildDrawList().items.at(0).mesh.vertices.size(), 8u);
    modifier->SetEnabled(false);
    // A plain image gives 4 vertices, doubled to 8 above. Getting 4 again also shows that the
    // build starts from fresh geometry and not from the modified mesh.
    EXPECT_EQ(UISystem::Current().BuildDrawList().items.at(0).mesh.vertices.size(), 4u);
}

}  // namespace
