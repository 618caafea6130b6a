// The small visual and world-space helpers of the interface.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIShaders.h"
#include "engine/ui/UISystem.h"
#include "game/GeneralAsset/Panels/TogglableManager.h"
#include "game/GeneralAsset/Panels/UI_Processing.h"
#include "support/TestWorld.h"
#include "support/game/UiTestScene.h"
#include "game/GeneralScripts/AltTexture.h"
#include "game/GeneralScripts/OutlineShadow.h"
#include "game/GeneralScripts/PositionToColor.h"
#include "game/GeneralScripts/RawImageUVShift.h"
#include "game/GeneralScripts/SpriteMovieTexture.h"
#include "game/GeneralScripts/TextureShift.h"
#include "game/GeneralScripts/UVCycle.h"
#include "game/GeneralScripts/ZeroLocal.h"
#include "game/GeneralScripts/sShadow.h"
#include "game/GeneralScripts/sUIGroup.h"
#include "game/GeneralScripts/sUIRenderer.h"
#include "game/UI/Common/UI_Blink.h"
#include "game/UI/Common/UI_BlinkableIcon.h"
#include "game/UI/Common/UI_Boxplot.h"
#include "game/UI/Common/UI_DragDropPosition.h"
#include "game/UI/Common/UI_HoloIcon.h"
#include "game/UI/Common/UI_NodeLine.h"
#include "game/UI/Common/UI_ScrollArrow.h"
#include "game/UI/Common/UI_ScrollFade.h"
#include "game/UI/Common/UI_Shinable.h"
#include "game/Services/SceneServices.h"
#include "support/LogCapture.h"

using namespace ui_test;
using engine::GameObject;
using engine::RectOf;

namespace {

// Each test gets a fresh world and an empty canvas. The canvas is built in the constructor body,
// after the world member exists, and it is the parent of any box that names none.
class HelperTest : public ::testing::Test {
protected:
    HelperTest() { canvas = MakeCanvas(); }
    GameObject* Box(glm::vec2 size, GameObject* parent = nullptr, glm::vec2 at = {0, 0}) {
        GameObject* o = engine::CreateUIObject("box", parent ? parent : canvas);
        RectOf(*o).sizeDelta = size;
        RectOf(*o).anchoredPosition = at;
        o->AddComponent<engine::Image>();
        return o;
    }
    // The index counts drawn items, so a test that adds boxes one after another reads them as 0,
    // 1, 2. An index past the end throws through at() instead of reading stray memory.
    const engine::UIDrawItem& DrawnItem(size_t index) {
        return engine::UISystem::Current().BuildDrawList().items.at(index);
    }

    testing_support::TestWorld world;
    GameObject* canvas;
};

TEST_F(HelperTest, BlinkShowsTheGraphicForItsOnIntervalOfEachPeriod) {
    GameObject* o = Box({10, 10});
    o->AddComponent<UI_Blink>();
    auto* image = o->GetComponent<engine::Image>();
    int on = 0;
    // The loop covers exactly one period, 70 x 0.01 s. The graphic should be enabled for about 50
    // of those frames, 0.5 s, and one frame of tolerance absorbs rounding at the switches.
    for (int i = 0; i < 70; ++i) {  // one period of 0.7 s
        world.Frames(1, 0.01);
        on += image->isEnabled();
    }
    EXPECT_NEAR(on, 50, 1);
}

TEST_F(HelperTest, BlinkableIconFlashesItsFrameThreeTimes) {
    GameObject* o = Box({10, 10});
    auto* icon = o->AddComponent<UI_BlinkableIcon>();
    icon->img_frame = Box({12, 12}, o)->GetComponent<engine::Image>();
    int changes = 0;
    // Read before Blink(), so the count starts from the state the icon had at rest. Five changes
    // that end in false mean the frame began enabled, which is why switching it on at the call
    // adds nothing to the count.
    bool last = icon->img_frame->isEnabled();
    engine::RoutineHandle blinking = icon->Blink();
    // The routine only advances with the world's frames, so the loop has to step the world itself.
    // Each wait can overshoot by up to one 0.01 s frame, and these add up, hence the wide
    // tolerance on the total time.
    while (blinking.IsRunning()) {
        world.Frames(1, 0.01);
        changes += icon->img_frame->isEnabled() != last;
        last = icon->img_frame->isEnabled();
    }
    EXPECT_EQ(changes, 5);  // on (at the call), off, on, off, on, off
    EXPECT_FALSE(icon->img_frame->isEnabled());
    EXPECT_NEAR(world->time.time, 0.6, 0.07);  // each wait ends on the first frame past it
}

TEST_F(HelperTest, HoloLevelsShowTheOverlayAndTheMaterial) {
    GameObject* o = Box({10, 10});
    auto* icon = o->AddComponent<UI_HoloIcon>();
    icon->img_bg = o->GetComponent<engine::Image>();
    icon->img_holo = Box({10, 10}, o)->GetComponent<engine::Image>();
    icon->mat_holo = engine::UIShaders::MakeMaterial(engine::UIShaders::Holo);
    icon->SetHoloLevel(0);
    EXPECT_FALSE(icon->img_holo->gameObject().activeSelf());
    icon->SetHoloLevel(1);
    EXPECT_TRUE(icon->img_holo->gameObject().activeSelf());
    // Level 1 shows the overlay alone. The background keeps its null material until level 2, which
    // adds mat_holo.
    EXPECT_EQ(icon->img_bg->material, nullptr);
    icon->SetHoloLevel(2);
    EXPECT_EQ(icon->img_bg->material, icon->mat_holo);
}

TEST_F(HelperTest, ShinableSweepsItsColourAndAsksForItsShader) {
    // The capture has to exist before the component is added, because the error is logged during
    // AddComponent, with no frame run.
    testing_support::LogCapture log;
    GameObject* plain = Box({10, 10});
    plain->AddComponent<UI_Shinable>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Assign Shinable shader."));

    GameObject* o = engine::CreateUIObject("shiny", canvas);
    auto* image = o->AddComponent<engine::Image>();
    // The material is set before UI_Shinable is added, since the shader is checked at that moment.
    image->material = engine::UIShaders::MakeMaterial(engine::UIShaders::Shinable);
    auto* shine = o->AddComponent<UI_Shinable>();
    EXPECT_TRUE(shine->Validate());
    shine->Shine();
    // Half a second into the sweep the red channel has reached 0.5, and alpha carries the same
    // value.
    world.Frames(50, 0.01);
    EXPECT_NEAR(image->color.x, 0.5f, 1e-4f);
    EXPECT_EQ(image->color.x, image->color.w);
    // 110 frames in total, 1.1 s, take the sweep past its end, where the colour rests at exactly
    // (1, 0, 0, 1).
    world.Frames(60, 0.01);
    EXPECT_EQ(image->color, glm::vec4(1, 0, 0, 1));
}

TEST_F(HelperTest, BoxplotSpansItsRangeOfTheTrack) {
    GameObject* track = Box({200, 20});
    auto* plot = track->AddComponent<UI_Boxplot>();
    plot->rt_whole = &RectOf(*track);
    plot->img_box = Box({1, 12}, track)->GetComponent<engine::Image>();
    plot->img_mark = Box({4, 20}, track)->GetComponent<engine::Image>();
    // The arguments are fractions of the track's width. On a track of 200 the box starts at 0.25 x
    // 200 = 50 and is (0.75 - 0.25) x 200 = 100 wide.
    plot->SetBoxSize(0.25f, 0.75f);
    engine::UISystem::Current().Layout();
    engine::Rect box = RectOf(plot->img_box->gameObject()).WorldRect(), whole = RectOf(*track).WorldRect();
    EXPECT_FLOAT_EQ(box.x, whole.x + 50);
    EXPECT_FLOAT_EQ(box.width, 100);
    // Only the horizontal extent follows the range. The height stays at the 12 the box was created
    // with.
    EXPECT_FLOAT_EQ(box.height, 12);
    plot->SetMark(0.5f);
    EXPECT_FLOAT_EQ(RectOf(plot->img_mark->gameObject()).WorldRect().center().x, whole.center().x);
    plot->HideMark();
    EXPECT_FALSE(plot->img_mark->gameObject().activeSelf());
}

TEST_F(HelperTest, ScrollArrowsBlinkOnTheSidesWithMoreContent) {
    GameObject* view = Box({100, 100});
    auto* arrows = view->AddComponent<UI_ScrollArrow>();
    // The view spans -50 to 50 vertically. Content 300 tall centred on -100 spans -250 to 50, so
    // its top edge lines up with the view's and only the lower side overflows.
    arrows->content = &RectOf(*Box({100, 300}, view, {0, -100}));  // reaches 200 below, none above
    arrows->img_up = Box({10, 10}, view)->GetComponent<engine::Image>();
    arrows->img_down = Box({10, 10}, view)->GetComponent<engine::Image>();
    arrows->img_left = Box({10, 10}, view)->GetComponent<engine::Image>();
    int downShown = 0, upShown = 0, leftShown = 0;
    for (int i = 0; i < 50; ++i) {  // one second: two blinks
        world.Frames(1, 0.02);
        downShown += arrows->img_down->isEnabled();
        upShown += arrows->img_up->isEnabled();
        leftShown += arrows->img_left->isEnabled();
    }
    // Blinking shows the arrow for half of the 50 frames, with two frames of slack for where the
    // switches fall.
    EXPECT_NEAR(downShown, 25, 2);
    EXPECT_EQ(upShown, 0);
    // The content is exactly as wide as the view, so nothing lies beyond the left edge.
    EXPECT_EQ(leftShown, 0);
    // The content still overflows below, so only the flag can keep the arrow hidden. The 0.6 s
    // that follow are longer than one blink of half a second.
    arrows->show_vertical = false;
    world.Frames(30, 0.02);
    EXPECT_FALSE(arrows->img_down->isEnabled());
}

TEST_F(HelperTest, ScrollFadesGrowWhereContentIsBeyondAndOnlyWhileVisible) {
    GameObject* view = Box({100, 100});
    auto* fade = view->AddComponent<UI_ScrollFade>();
    fade->content = &RectOf(*Box({100, 300}, view, {0, 100}));  // reaches 200 above
    fade->img_up = Box({100, 0}, view)->GetComponent<engine::Image>();
    fade->img_down = Box({100, 0}, view)->GetComponent<engine::Image>();
    // One long frame makes the growth easy to check: 0.25 s x 64 per second = 16.
    world.Frames(1, 0.25);
    EXPECT_FLOAT_EQ(RectOf(fade->img_up->gameObject()).sizeDelta.y, 16);  // 64 per second
    EXPECT_TRUE(fade->img_up->isEnabled());
    EXPECT_FALSE(fade->img_down->isEnabled());
    // Two more frames would bring the height to 48 at that rate, so the 32 found here is the upper
    // limit of the fade.
    world.Frames(2, 0.25);
    EXPECT_FLOAT_EQ(RectOf(fade->img_up->gameObject()).sizeDelta.y, 32);
    // Behind a transparent group nothing moves.
    view->AddComponent<engine::CanvasGroup>()->alpha = 0;
    // The content now overflows below instead of above, which would shrink the upper fade if the
    // component were still updating. The unchanged 32 shows that it is not.
    RectOf(fade->content->gameObject()).anchoredPosition = {0, -100};
    world.Frames(2, 0.25);
    EXPECT_FLOAT_EQ(RectOf(fade->img_up->gameObject()).sizeDelta.y, 32);
}

TEST_F(HelperTest, NodeLineSpansItsPointsAndRunsFlatClimbsAndRunsFlat) {
    GameObject* line = engine::CreateUIObject("line", canvas);
    auto* node = line->AddComponent<UI_NodeLine>();
    // The line's rectangle is the bounding box of the two points: x from 100 to 400 gives a width
    // of 300, y from 100 to 300 a height of 200.
    node->SetPoints({100, 100, 0}, {400, 300, 0});
    engine::UISystem::Current().Layout();
    engine::Rect r = RectOf(*line).WorldRect();
    EXPECT_FLOAT_EQ(r.x, 100);
    EXPECT_FLOAT_EQ(r.width, 300);
    EXPECT_FLOAT_EQ(r.height, 200);
    EXPECT_FALSE(node->reverseX);
    auto path = node->Path();
    // Nine points make eight segments. The first and the last are the flat runs checked below, and
    // the climb lies between them.
    EXPECT_EQ(path.size(), 2u + 6u + 1u);
    EXPECT_FLOAT_EQ(path.front().y, path[1].y);               // flat from A
    EXPECT_FLOAT_EQ(path[path.size() - 2].y, path.back().y);  // flat into B
    EXPECT_LT(path.front().y, path.back().y);
    // From right to left: mirrored, the S starts on A's side.
    node->SetPoints({400, 100, 0}, {100, 300, 0});
    EXPECT_TRUE(node->reverseX);
    // The path still begins at A, which is now the right-hand end, so x falls along it.
    EXPECT_GT(node->Path().front().x, node->Path().back().x);
    // Points closer than the wave are spread to fit it.
    node->SetPoints({100, 100, 0}, {110, 100, 0});
    // The points are 10 apart and level, yet the rectangle is 120 wide and 4 high, so neither
    // dimension simply follows the distance between the points.
    EXPECT_EQ(RectOf(*line).sizeDelta, glm::vec2(120, 4));
}

TEST_F(HelperTest, ShadowsDrawCopiesBehindTheGraphic) {
    GameObject* o = Box({10, 10});
    o->GetComponent<engine::Image>()->color = {1, 1, 1, 0.5f};
    auto* shadow = o->AddComponent<sShadow>();
    shadow->effectColor = {0, 0, 0, 0.8f};
    const auto& mesh = DrawnItem(0).mesh;
    // Two quads of four vertices: the shadow copy comes first and the original last, so the
    // original is drawn on top.
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // The same corner of both quads is compared. The copy sits 1 to the right of the original,
    // without the test having set a distance.
    EXPECT_EQ(mesh.vertices[0].position.x + 0, mesh.vertices[4].position.x + 1);
    // The alphas multiply, 0.8 x 0.5 = 0.4, so a faded graphic casts an equally faded shadow.
    EXPECT_FLOAT_EQ(mesh.vertices[0].color.w, 0.4f);  // times the graphic's alpha
    EXPECT_EQ(mesh.vertices[4].color, glm::vec4(1, 1, 1, 0.5f));
    shadow->SetEnabled(false);

    GameObject* outlined = Box({10, 10});
    outlined->AddComponent<OutlineShadow>()->effectDistance = {1, 2};
    const auto& outline = DrawnItem(1).mesh;
    // Eleven copies and the original make twelve quads. The original is again last, at vertices 44
    // to 47.
    EXPECT_EQ(outline.vertices.size(), 12u * 4u);
    float lowest = 0;
    // Each copy's vertex is compared with the same corner of the original, which 44 + i % 4 picks
    // out: vertex 6, for example, is matched with vertex 46. The minimum is the furthest downward
    // offset.
    for (size_t i = 0; i < 11 * 4; ++i)
        lowest = std::min(lowest, outline.vertices[i].position.y - outline.vertices[44 + i % 4].position.y);
    // The lowest copy lies at twice the effect distance of 2.
    EXPECT_FLOAT_EQ(lowest, -4);  // the thicker lower edge

    GameObject* shaded = Box({10, 10});
    shaded->AddComponent<PositionToColor>();
    // Element-local corners of the 10 x 10 box.
    for (const auto& v : DrawnItem(2).mesh.vertices) {
        // The box is centred on its origin, so each corner is at plus or minus 5 on both axes. The
        // position is stored in the colour as it is, without clamping to 0..1.
        EXPECT_EQ(std::abs(v.color.x), 5);
        EXPECT_EQ(std::abs(v.color.y), 5);
        EXPECT_EQ(v.color.z, 0);
        EXPECT_EQ(v.color.w, 1);
    }
}

TEST_F(HelperTest, TextureSheetsPickTheirCells) {
    // A 2 x 2 sheet: v = value x 3.
    struct Case {
        float value;
        engine::Rect cell;
    };
    // Cells count along a row first: cell 2 is column 0 of row 1, so it starts at (0, 0.5), and
    // cell 3 starts at (0.5, 0.5). Cell 0 is kept for a value of exactly 0, as any small amount
    // above it already gives cell 1.
    const Case cases[] = {
        {0, {0, 0, 0.5f, 0.5f}},
        {0.2f, {0.5f, 0, 0.5f, 0.5f}},  // 0 < v < 1 counts as cell 1
        {0.7f, {0, 0.5f, 0.5f, 0.5f}},  // v = 2.1
        {1, {0.5f, 0.5f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) EXPECT_EQ(UVCycle::Value2UV(c.value, 2, 2), c.cell) << c.value;
    // With the order inverted, value 0 picks the last cell instead of the first.
    EXPECT_EQ(UVCycle::Value2UV(0, 2, 2, true), (engine::Rect{0.5f, 0.5f, 0.5f, 0.5f}));
    // With both axes flipped instead, cell 0 lands in the opposite corner, which on a 2 x 2 sheet
    // is the same rectangle.
    EXPECT_EQ(UVCycle::Value2UV(0, 2, 2, false, true, true), (engine::Rect{0.5f, 0.5f, 0.5f, 0.5f}));

    GameObject* raw = engine::CreateUIObject("raw", canvas);
    auto* image = raw->AddComponent<engine::RawImage>();
    auto* shift = raw->AddComponent<RawImageUVShift>();
    shift->xDivision = shift->yDivision = 2;
    shift->SetValue(1);
    EXPECT_EQ(image->uvRect, (engine::Rect{0.5f, 0.5f, 0.5f, 0.5f}));

    // Built without a GameObject: Scale() and Offset() need nothing but the fields set here.
    TextureShift sheet;
    sheet.splitX = 4;
    sheet.splitY = 2;
    // Of 4 x 2 = 8 cells, 0.5 x 8 gives cell 4, the first column of the second row, so the x
    // offset is 0.
    sheet.delta = 0.5f;
    EXPECT_EQ(sheet.Scale(), glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(sheet.Offset(), glm::vec2(0, 1));
    // A full 1 would mean cell 8, past the end. Held just below 1 it stays in cell 7, the fourth
    // column: 3 x 0.25 = 0.75.
    sheet.delta = 1;  // just below 1
    EXPECT_EQ(sheet.Offset(), glm::vec2(0.75f, 1));
}

TEST_F(HelperTest, SpriteMovieStepsThroughItsFramesAtItsRate) {
    GameObject* o = engine::CreateUIObject("film", canvas);
    auto* image = o->AddComponent<engine::RawImage>();
    auto* film = o->AddComponent<SpriteMovieTexture>();
    film->xNum = film->yNum = 2;
    film->fps = 8;           // eight frames of 1/64 s each
    world.Frames(1, kStep);  // Start plays
    EXPECT_EQ(film->currentFrame, 0);
    EXPECT_EQ(image->uvRect, (engine::Rect{0, 1, 0.5f, 0.5f}));
    world.Frames(8, kStep);
    EXPECT_EQ(film->currentFrame, 1);
    EXPECT_EQ(film->currentVector, glm::vec2(0.5f, 1));
    // 24 steps are three film frames, from 1 to 4. The count passes through five values, 0 to 4,
    // before it wraps, although the sheet has four cells.
    world.Frames(24, kStep);
    EXPECT_EQ(film->currentFrame, 4);  // one past the last cell
    world.Frames(8, kStep);
    EXPECT_EQ(film->currentFrame, 0);
    film->Stop();
    // 30 steps are nearly four film frames, so a film that was still playing would have left frame
    // 0.
    world.Frames(30, kStep);
    EXPECT_EQ(film->currentFrame, 0);
}

TEST_F(HelperTest, AltTextureSwapsAndRefusesIndicesOutOfRange) {
    testing_support::LogCapture log;
    GameObject* o = GameObject::Create("model");
    auto* renderer = o->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<engine::Material>("Unlit/Texture"));
    auto* alt = o->AddComponent<AltTexture>();
    // Two textures make 0 and 1 the valid indices.
    alt->textures = {std::make_shared<engine::Texture2D>(1, 1), std::make_shared<engine::Texture2D>(2, 2)};
    alt->SetTexture(1);
    EXPECT_EQ(renderer->material()->mainTexture(), alt->textures[1]);
    // An index equal to the number of textures is the first one out of range. It is refused with a
    // warning, and the texture set before stays in place.
    alt->SetTexture(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "index < 0 or more than length"));
    EXPECT_EQ(renderer->material()->mainTexture(), alt->textures[1]);
}

TEST_F(HelperTest, GroupsShowAndHideTheirChildrenAndZeroLocalCentres) {
    testing_support::LogCapture log;
    GameObject* group = GameObject::Create("Stars");
    // The group is added before it has any children, so the set it shows and hides cannot be fixed
    // at that moment.
    group->AddComponent<sUIGroup>();
    GameObject* star = GameObject::Create("star", &group->transform());
    auto* renderer = star->AddComponent<engine::MeshRenderer>();
    star->AddComponent<sUIRenderer>();
    group->GetComponent<sUIGroup>()->Hide();
    EXPECT_FALSE(renderer->isEnabled());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Hide Stars"));
    group->GetComponent<sUIGroup>()->Show();
    EXPECT_TRUE(renderer->isEnabled());

    GameObject* child = GameObject::Create("child", &group->transform());
    // Placed off centre first, so that the zero found below is the work of ZeroLocal. It acts as
    // soon as it is added, with no frame run.
    child->transform().SetLocalPosition({3, 4, 5});
    child->AddComponent<ZeroLocal>();
    EXPECT_EQ(child->transform().localPosition(), glm::vec3(0));
}

TEST_F(HelperTest, DragDropPositionReportsDragsStartingOnItAndDropsOnIt) {
    // The two boxes are 100 wide and centred 100 to either side of the canvas centre, which leaves
    // a gap of 100 between them.
    GameObject* source = Box({100, 100}, nullptr, {-100, 0});
    GameObject* target = Box({100, 100}, nullptr, {100, 0});
    int began = 0, dropped = 0;
    source->AddComponent<UI_DragDropPosition>()->onBeginDrag.AddListener(
        [&](engine::PointerEventData&) { ++began; });
    target->AddComponent<UI_DragDropPosition>()->onDrop.AddListener(
        [&](engine::PointerEventData&) { ++dropped; });
    auto& input = engine::Input::Current();
    // The pointer goes down at the source's centre, crosses the gap at x = 200 and is released at
    // x = 300 over the target. Each step gets its own frame so that the interface sees the press,
    // the movement and the release separately.
    input.SetMousePosition({100, 400});
    input.SetMouseButton(0, true);
    world.Frames(1);
    input.SetMousePosition({200, 400});
    world.Frames(1);
    input.SetMousePosition({300, 400});
    world.Frames(1);
    input.SetMouseButton(0, false);
    world.Frames(1);
    EXPECT_EQ(began, 1);
    EXPECT_EQ(dropped, 1);
}

TEST_F(HelperTest, ProcessingNoticeShowsItsMessageWithoutSounds) {
    // Created before the panel opens, so that any sound from Enter() or Exit() would be recorded
    // and show up in Take() at the end.
    SoundProbe sounds;
    UI_Processing* notice = MakePanel<UI_Processing>("UI_Processing", canvas);
    notice->text = Box({10, 10}, &notice->gameObject())->AddComponent<engine::Text>();
    // The notice is registered with the scene's services before the panels are initialized, and
    // instance() is expected to return this same object.
    SceneServices::Current().processing = notice;
    TogglableManager::instance()->Initialize();
    EXPECT_EQ(UI_Processing::instance(), notice);
    notice->Enter("Saving...");
    EXPECT_TRUE(notice->IsShowing());
    EXPECT_EQ(notice->text->text(), "Saving...");
    notice->Exit();
    EXPECT_FALSE(notice->IsShowing());
    EXPECT_TRUE(sounds.Take().empty());
}

}  // namespace
