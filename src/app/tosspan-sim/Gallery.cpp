// tosspan-sim gallery OUT.png [--size WxH]: one page of the interface's widgets, drawn
// offscreen, for judging the look at a glance: a panel with buttons (normal, pressed,
// disabled) and coloured buttons with icons, a slider, English and Japanese rich text with
// colour runs, a scroll view cut by its mask, stars and every icon of the library. The page
// is a row of two columns on a landscape picture and one column on a portrait one.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/GeneralScripts/OutlineShadow.h"
#include "game/GeneralScripts/sShadow.h"
#include "game/Lib/Lib.h"
#include "game/UI/Common/UISprite.h"
#include "game/UI/Common/UIBuild.h"
#include "game/UI/Common/UI_Button.h"
#include "game/UI/UI_Lib/OrientationLayout.h"

#include "Commands.h"

namespace {

using engine::GameObject;
using engine::Image;
using engine::RectOf;
using engine::Text;
using engine::TextAnchor;

using namespace UIBuild;

// Builds a strip of fixed height and returns it empty; what the caller adds is laid out left to
// right and stretched to the full height.
GameObject* Row(GameObject* parent, float height, float spacing = 12) {
    GameObject* row = Node("Row", parent);
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->childForceExpandHeight = true;
    Size(row, height);
    return row;
}

// Builds a titled card whose later children stack below the heading. flexibleH is its share of the
// column's spare height: 1 lets it grow, 0 keeps it at the height of its content.
GameObject* Panel(GameObject* parent, const char* title, float flexibleH) {
    GameObject* panel = Node(title, parent);
    Picture(panel, "Panel");
    auto* layout = panel->AddComponent<engine::VerticalLayoutGroup>();
    layout->padding = {26, 26, 16, 22};
    layout->spacing = 10;
    layout->childForceExpandHeight = false;
    Size(panel, -1, flexibleH);
    Label(panel, title, 26, kCocoa, TextAnchor::MiddleLeft, "Heading");
    // Relies on the heading being the panel's first child. Anything added to the panel before the
    // label would get this height instead.
    Size(&panel->transform().GetChild(0)->gameObject(), 30);
    return panel;
}

// The rows are stacked in the order they are made, so the order of the calls is the order on the
// page.
void BuildWidgets(GameObject* column) {
    GameObject* panel = Panel(column, "Buttons ボタン", 1);
    const ButtonLook& red = kRedButton;
    const ButtonLook& yellow = kYellowButton;
    const ButtonLook& green = kGreenButton;
    const ButtonLook& cream = kCreamButton;

    GameObject* states = Row(panel, 56);
    MakeButton(states, "Start", red);
    // The state is passed in as flags, pressed and then enabled, so all three looks show in one
    // picture without any input.
    MakeButton(states, "Pressed", red, nullptr, true);
    MakeButton(states, "Locked", red, "Lock", false, false);

    GameObject* colours = Row(panel, 56);
    MakeButton(colours, "設定", yellow, "Option");
    MakeButton(colours, "Play", green, "Play");
    MakeButton(colours, "とじる", cream, "Close");

    GameObject* sliderRow = Row(panel, 32, 14);
    // Without forced widths the label keeps its 150 units and the slider, with a flexible width of
    // 1, takes what remains of the row.
    sliderRow->GetComponent<engine::HorizontalLayoutGroup>()->childForceExpandWidth = false;
    Text* volume = Label(sliderRow, "Volume 音量", 24, kCocoa, TextAnchor::MiddleLeft);
    Size(&volume->gameObject(), -1, -1, 150, 0);
    GameObject* sliderObject = Node("Slider", sliderRow);
    Size(sliderObject, -1, -1, -1, 1);
    Picture(sliderObject, "Slider_Track");
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    GameObject* fill = Node("Fill", sliderObject);
    RectOf(*fill).sizeDelta = {0, 0};
    Picture(fill, "Slider_Fill");
    GameObject* area = Node("Handle Area", sliderObject);
    RectOf(*area).StretchToParent();
    // The handle's area is 24 units narrower than the track, 12 at each end, so the handle's
    // centre stays inside the track's rounded ends at 0 and at 1.
    RectOf(*area).sizeDelta = {-24, 0};
    GameObject* handle = Node("Handle", area);
    RectOf(*handle).sizeDelta = {40, 10};
    Picture(handle, "Slider_Handle", false);
    slider->fillRect = &RectOf(*fill);
    slider->handleRect = &RectOf(*handle);
    // Set once both rects are assigned, so that there is something to place. The 0.65 is repeated
    // in the fill's width below and the two must change together. On a track 300 wide the handle's
    // centre is at 12 + 0.65 x 276 = 191.4, and the fill is 0.65 x 300 = 195 less 3.6, the same
    // 191.4.
    slider->SetValueWithoutNotify(0.65f);
    // The fill reaches to the handle's centre.
    RectOf(*fill).sizeDelta = {-24 * 0.65f + 12, 0};

    Text* english =
        Label(panel,
              "Flip the <color=#F2604A>pancake</color> <color=#4F9940>three times</color>, then toss it "
              "onto the <color=#E2A934>dish</color>!",
              24, kCocoa, TextAnchor::UpperLeft);
    // A fixed height that leaves 32 units for each of two lines at size 24.
    Size(&english->gameObject(), 64);
    Text* japanese = Label(panel,
                           "パンケーキを<color=#F2604A>3回</color>ひっくり返して、<color=#E2A934>お皿</color>"
                           "にのせよう！ <color=#4F9940>★</color>を集めてね。",
                           24, kCocoa, TextAnchor::UpperLeft);
    Size(&japanese->gameObject(), 64);
}

// Fills a column with two panels. The stage list has the flexible height and takes what the icon
// panel, which has none, leaves over.
void BuildLists(GameObject* column) {
    GameObject* list = Panel(column, "Stages ステージ", 1);
    GameObject* frame = Node("Frame", list);
    Picture(frame, "Panel_Inset");
    // The frame asks for only 110 units and grows with the panel, so the long list inside scrolls
    // instead of pushing the icons off the page.
    Size(frame, 110, 1);
    engine::ScrollView view = engine::CreateScrollView("Scroll", frame);
    RectOf(*view.root).StretchToParent();
    // On a stretched rect the size is relative to the parent: -20 leaves a margin of 10 on each
    // side.
    RectOf(*view.root).sizeDelta = {-20, -20};
    view.layout->padding = {4, 4, 6, 6};
    view.layout->spacing = 6;
    const char* names[] = {"1-1 目玉焼き Fried egg", "1-2 パンケーキ Pancake", "1-3 ソーセージ Sausage",
                           "2-1 ぎょうざ Gyoza",     "2-2 ステーキ Steak",     "2-3 トースト Toast",
                           "3-1 ベーコン Bacon",     "3-2 さかな Fish"};
    // Runs parallel to the names, entry by entry. The loop's count of 8 is written out, so a new
    // stage means changing both arrays and the loop.
    const int stars[] = {3, 2, 3, 1, 0, 2, 0, 0};
    for (int i = 0; i < 8; ++i) {
        GameObject* row = Node("Stage", &view.content->gameObject());
        Picture(row, "Button_Cream");
        // Eight rows of 46 and seven gaps of 6 make 410 units before padding, which is what gives
        // the mask something to cut in a shorter frame.
        Size(row, 46);
        auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
        layout->padding = {16, 12, 4, 8};
        layout->spacing = 2;
        layout->childForceExpandWidth = false;
        layout->childAlignment = TextAnchor::MiddleLeft;
        Text* name = Label(row, names[i], 20, kCocoa, TextAnchor::MiddleLeft);
        // A long name stays on one line instead of breaking inside the low row. Its flexible width
        // of 1 below pushes the stars to the right edge.
        name->wrap = false;
        Size(&name->gameObject(), 30, -1, -1, 1);
        for (int s = 0; s < 3; ++s) {
            GameObject* star = Node("Star", row);
            // The first stars[i] of the three are full: a value of 1 gives one full and two empty.
            // They are no raycast targets, so the pointer passes through them.
            Picture(star, s < stars[i] ? "Star" : "Star_Empty", false)->raycastTarget = false;
            Size(star, 28, -1, 28);
        }
        // The last two stages get a lock after their three empty stars.
        if (i >= 6) {
            GameObject* lock = Node("Lock", row);
            Picture(lock, "Lock", false);
            Size(lock, 28, -1, 28);
        }
    }
    // Half a row cut at the top: the mask at work.
    view.scrollRect->inertia = false;
    // Of the 30 units moved up, 6 are the top padding, so 24 of the first row's 46 are hidden.
    // Inertia is off so that no leftover motion shifts the list before the picture is taken.
    view.content->anchoredPosition = {0, 30};

    GameObject* icons = Panel(column, "Icons アイコン", 0);
    GameObject* result = Row(icons, 48, 4);
    result->GetComponent<engine::HorizontalLayoutGroup>()->childForceExpandWidth = false;
    result->GetComponent<engine::HorizontalLayoutGroup>()->childAlignment = TextAnchor::MiddleCenter;
    for (const char* id : {"Star", "Star", "Star_Empty"}) {
        GameObject* star = Node(id, result);
        Picture(star, id, false);
        Size(star, 48, -1, 48);
    }
    GameObject* grid = Node("Grid", icons);
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    // The number of columns follows from the width: 403 units hold nine cells of 40 with eight
    // gaps of 5, 400 in all, and the 18 icons then fill two rows.
    layout->cellSize = {40, 40};
    layout->spacing = {5, 5};
    layout->childAlignment = TextAnchor::MiddleCenter;
    const char* ids[] = {"Valid",       "Invalid",    "Close",    "Lock",  "Play", "Arrow_Left",
                         "Arrow_Right", "Arrow_Down", "Option",   "Link",  "Zoom", "Dish",
                         "Exit",        "Slow_On",    "Slow_Off", "Heart", "Done", "Share"};
    // The grid sets the size of its cells, so these nodes need no size of their own.
    for (const char* id : ids) Picture(Node(id, grid), id, false);
}

// Both numbers have to be read and be above zero: "540" alone fails, and so does "0x960". On
// failure w and h may already be overwritten, so the caller must not go on with them.
bool ParseSize(const char* text, int& w, int& h) {
    return std::sscanf(text, "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}

}  // namespace

// Checks the arguments, opens the stage, builds the whole page in code, steps the world and saves
// one picture. The status is 2 for bad arguments and 1 when the stage cannot be opened or the
// picture cannot be saved.
int RunGallery(int argc, char** argv) {
    std::string out;
    int width = 540, height = 960;
    for (int i = 0; i < argc; ++i) {
        // A --size with nothing after it fails this test and, as it starts with a dash, ends in
        // the usage error. So does a second output path, since out is then already set.
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            if (!ParseSize(argv[++i], width, height)) {
                std::fprintf(stderr, "tosspan-sim gallery: --size wants WxH, e.g. 540x960\n");
                return 2;
            }
        } else if (out.empty() && argv[i][0] != '-') {
            out = argv[i];
        } else {
            std::fprintf(stderr, "usage: tosspan-sim gallery OUT.png [--size WxH]\n");
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: tosspan-sim gallery OUT.png [--size WxH]\n");
        return 2;
    }

    // The camera paints the warm kitchen backdrop; the canvas goes on top.
    auto stage = OffscreenStage::Open("gallery", width, height, {1.0f, 0.86f, 0.70f, 1});
    // Open has already printed the reason.
    if (!stage) return 1;
    {
        // Designed at 540 x 960 (or 960 x 540); larger pictures scale the whole page up.
        GameObject* canvasObject = stage->landscape() ? stage->MakeCanvas({960, 540}, 0.0f)
                                                      : stage->MakeCanvas({540, 960}, 0.5f);

        // Polka dots over the backdrop, one tile per 32 canvas units.
        GameObject* dots = Node("Dots", canvasObject);
        RectOf(*dots).StretchToParent();
        auto* pattern = dots->AddComponent<engine::RawImage>();
        if (auto tile = UISprite("Pattern_Dots"); tile && tile->texture) {
            // The uvRect below runs past 1, so the texture has to repeat to cover the canvas with
            // tiles. Without the sprite the texture stays unset and the page is still built.
            tile->texture->wrapMode = engine::WrapMode::Repeat;
            pattern->texture = tile->texture;
        }
        pattern->raycastTarget = false;
        // The canvas gets its size from layout, which would otherwise first run in a step. The
        // tile count below needs that size now.
        engine::UISystem::Current().Layout();
        glm::vec2 canvasSize = RectOf(*canvasObject).size();
        // One tile covers 48 canvas units here: a canvas of 540 x 960 takes 11.25 by 20 tiles,
        // which keeps the dots round at any shape.
        pattern->uvRect = {0, 0, canvasSize.x / 48, canvasSize.y / 48};

        GameObject* page = Node("Page", canvasObject);
        RectOf(*page).StretchToParent();
        auto* layout = page->AddComponent<OrientationLayout>();
        layout->padding = {18, 18, 16, 18};
        layout->spacing = 14;
        layout->childForceExpandWidth = true;
        layout->childForceExpandHeight = true;

        // Two equal columns side by side; stacked, the widgets get a little more height.
        GameObject* left = Node("Left", page);
        // Equal widths and equal flexible shares give the columns the same width side by side.
        // Stacked, the heights of 470 and 440 decide: 960 less 34 of padding and 14 of spacing
        // leaves 912, and the 2 to spare are split into 471 and 441.
        Size(left, 470, 1, 100, 1);
        auto* leftLayout = left->AddComponent<engine::VerticalLayoutGroup>();
        leftLayout->spacing = 12;
        // The title keeps its 52 units and the panel below, which is flexible, gets the rest.
        leftLayout->childForceExpandHeight = false;
        Text* title =
            Label(left, "Tosspan <color=#F2604A>UI</color> ギャラリー", 40, kCocoa, TextAnchor::MiddleCenter);
        auto* outline = title->gameObject().AddComponent<OutlineShadow>();
        outline->effectColor = {1, 0.97f, 0.9f, 1};
        outline->effectDistance = {2, 2};
        Size(&title->gameObject(), 52);
        BuildWidgets(left);

        GameObject* right = Node("Right", page);
        Size(right, 440, 1, 100, 1);
        auto* rightLayout = right->AddComponent<engine::VerticalLayoutGroup>();
        rightLayout->spacing = 12;
        rightLayout->childForceExpandHeight = false;
        BuildLists(right);

        // Three steps let the components start and the nested layouts settle before the shot.
        for (int i = 0; i < 3; ++i) stage->world().Step(1.0 / 60);
    }
    return stage->Shot(out) ? 0 : 1;
}
