// The result screen's object tree: a card with the six rows (label, measure, score) beside or
// above the summary (total, stars, the "zoom" and "exit" buttons), and the new-record badge with
// its confetti over the total.
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GeneralScripts/OutlineShadow.h"
#include "game/GeneralScripts/sShadow.h"
#include "game/Services/SceneServices.h"
#include "game/UI/Common/PanelButton.h"
#include "game/UI/Common/PanelFrame.h"
#include "game/UI/Common/UIBuild.h"
#include "game/UI/Common/UIParticles.h"
#include "game/UI/Common/UISprite.h"
#include "game/UI/Common/UI_Button.h"
#include "game/UI/UI_Lib/OrientationLayout.h"
#include "game/UI/UI_Lib/UI_CopyTransform.h"
#include "game/UI/UI_Result/NewRecordUI.h"
#include "game/UI/UI_Result/UI_Result.h"
#include "game/UI/UI_Result/UI_Result_Bar.h"
#include "game/UI/UI_Result/UI_Result_Check.h"
#include "game/UI/UI_Result/UI_Result_Value.h"
#include "game/UI/UI_Result/UI_Stars.h"

namespace {

using engine::GameObject;
using engine::TextAnchor;
using namespace UIBuild;

// Design sizes of the card (canvas units), and of the rows in it.
constexpr glm::vec2 kPortraitCard{480, 790};
constexpr glm::vec2 kLandscapeCard{900, 470};
// Six rows with five gaps come to 6 * 52 + 5 * 7 = 347 units, the height Build asks for the row
// column.
constexpr float kRowHeight = 52, kRowSpacing = 7;
// Fixed widths for the first and last columns keep the measures and scores of all rows aligned,
// whatever the length of a label.
constexpr float kLabelWidth = 158, kScoreWidth = 80;

// What MakeRow hands to the three row makers: the row itself, the empty middle cell they fill with
// a bar, icon or text, and the score label their component writes to.
struct Row {
    GameObject* object;
    GameObject* measure;
    engine::Text* score;
};

// Lays out the part common to all rows, from left to right: label, measure, score. The caller adds
// the row component afterwards and must connect the score to it.
Row MakeRow(GameObject* rows, const char* name, const char* labelID) {
    Row row;
    row.object = Node(name, rows);
    Picture(row.object, "Row");
    Size(row.object, kRowHeight, 0);
    auto* layout = row.object->AddComponent<engine::HorizontalLayoutGroup>();
    layout->padding = {18, 14, 4, 4};
    layout->spacing = 10;
    layout->childAlignment = TextAnchor::MiddleLeft;
    // Spare width must not be shared out evenly, or the fixed columns would widen; it goes to the
    // measure cell alone, through its flexible weight.
    layout->childForceExpandWidth = false;

    engine::Text* label = PanelFrame::SLLabel(row.object, labelID, 22, kCocoa, TextAnchor::MiddleLeft, "Label");
    label->wrap = false;
    Size(&label->gameObject(), -1, -1, kLabelWidth, 0);

    row.measure = Node("Measure", row.object);
    // The measure asks for 40 units and takes what is left. In a row 440 wide that is 440 - 18 -
    // 14 of padding - 2 * 10 of spacing - 158 - 80 = 150.
    Size(row.measure, -1, -1, 40, 1);

    row.score = Label(row.object, "0", 27, UI_Result_Instance::kZeroColor, TextAnchor::MiddleRight, "Score");
    row.score->wrap = false;
    Size(&row.score->gameObject(), -1, -1, kScoreWidth, 0);
    // The score colours are bright: a dark rim keeps them readable on the cream paper.
    auto* outline = row.score->gameObject().AddComponent<OutlineShadow>();
    outline->effectColor = {0x4A / 255.0f, 0x2E / 255.0f, 0x1F / 255.0f, 1};
    outline->effectDistance = {1.5f, 1.5f};
    return row;
}

// The component sits on the row and not on the fill, so it governs the whole row while its `bar`
// reference reaches the rectangle that grows.
UI_Result_Bar* MakeBarRow(GameObject* rows, const char* name, const char* labelID, const char* fillSprite) {
    Row row = MakeRow(rows, name, labelID);
    GameObject* track = Node("Track", row.measure);
    engine::RectTransform& t = engine::RectOf(*track);
    // Anchored across the full width at mid-height: the track is as wide as the measure cell, with
    // sizeDelta adding nothing, and always 24 high.
    t.anchorMin = {0, 0.5f};
    t.anchorMax = {1, 0.5f};
    t.sizeDelta = {0, 24};
    Picture(track, "Slider_Track")->raycastTarget = false;
    GameObject* fill = Node("Bar", track);
    Picture(fill, fillSprite)->raycastTarget = false;
    auto* bar = row.object->AddComponent<UI_Result_Bar>();
    bar->text_score = row.score;
    bar->bar = &engine::RectOf(*fill);
    // Both horizontal anchors start at 0 and sizeDelta is zero, so the fill begins with no width
    // and its width depends on the right anchor alone: an anchorMax.x of 0.5 makes it half the
    // track. A non-zero sizeDelta.x would show a sliver at a share of zero.
    engine::RectOf(*fill).anchorMin = {0, 0};
    engine::RectOf(*fill).anchorMax = {0, 1};
    engine::RectOf(*fill).sizeDelta = {0, 0};
    return bar;
}

UI_Result_Check* MakeCheckRow(GameObject* rows, const char* name, const char* labelID) {
    Row row = MakeRow(rows, name, labelID);
    GameObject* icon = Node("Check", row.measure);
    engine::RectTransform& r = engine::RectOf(*icon);
    // Anchor and pivot share the left middle, so the icon starts at the same edge as the bars
    // above it. At 40 units it fits the 52 - 4 - 4 = 44 left inside the row's padding.
    r.anchorMin = r.anchorMax = {0, 0.5f};
    r.pivot = {0, 0.5f};
    r.sizeDelta = {40, 40};
    auto* check = row.object->AddComponent<UI_Result_Check>();
    check->text_score = row.score;
    check->img_check = Picture(icon, "Valid", false);
    check->img_check->raycastTarget = false;
    return check;
}

UI_Result_Value* MakeValueRow(GameObject* rows, const char* name, const char* labelID) {
    Row row = MakeRow(rows, name, labelID);
    engine::Text* text = Label(row.measure, "", 24, kCocoa, TextAnchor::MiddleLeft, "Value");
    text->wrap = false;
    // The text fills the measure cell and is aligned left in it, in line with the bars and icons
    // of the other rows.
    engine::RectOf(text->gameObject()).StretchToParent();
    auto* value = row.object->AddComponent<UI_Result_Value>();
    value->text_score = row.score;
    value->text_value = text;
    // Seconds with one decimal, in the language's way of writing them; the score is the bonus.
    value->format = "{:.1f}";
    value->textID = "Result_Seconds";
    value->isPercentage = true;
    return value;
}

// The badge and the confetti: a group over the total box (following it in every layout).
NewRecordUI* MakeNewRecord(GameObject* card, GameObject* totalBox) {
    // The group hangs from the card and not from the total box, and the copied transform keeps it
    // over the box. The anchors of the confetti and badge below therefore refer to the box's area.
    GameObject* group = Node("NewRecord", card);
    auto* follow = group->AddComponent<UI_CopyTransform>();
    follow->target = &engine::RectOf(*totalBox);
    auto* record = group->AddComponent<NewRecordUI>();

    GameObject* confetti = Node("Confetti", group);
    engine::RectTransform& c = engine::RectOf(*confetti);
    c.anchorMin = c.anchorMax = {0.5f, 0.5f};
    c.sizeDelta = {10, 10};
    auto* ps = confetti->AddComponent<engine::ParticleSystem>();
    // At 45 pieces a second living 1.9 s each, about 86 are in the air at once, well under the
    // limit of 160. Raising the rate or the lifetime needs a look at maxParticles as well.
    // NewRecordUI's warm start of 10 * 0.2 = 2 s outlasts one lifetime, so the flow is already
    // full when it appears.
    ps->rateOverTime = 45;
    ps->startLifetime = 1.9f;
    ps->coneAngle = 28;
    ps->speedSpread = 0.35f;
    ps->startRotationRange = 360;
    ps->rotationSpeed = 220;
    ps->maxParticles = 160;
    ps->seed = 7;
    auto* pieces = confetti->AddComponent<UIParticles>();
    pieces->raycastTarget = false;
    pieces->sprite = UISprite("Confetti");
    pieces->startSpeed = 560;
    pieces->startSize = 17;
    pieces->gravity = 640;
    pieces->colors = {{0xF2 / 255.0f, 0x60 / 255.0f, 0x4A / 255.0f, 1}, {0xFF / 255.0f, 0xD3 / 255.0f, 0x5A / 255.0f, 1},
                      {0x74 / 255.0f, 0xC2 / 255.0f, 0x5E / 255.0f, 1}, {0x7C / 255.0f, 0xC8 / 255.0f, 0xE8 / 255.0f, 1},
                      {0xF7 / 255.0f, 0xB3 / 255.0f, 0xA6 / 255.0f, 1}};
    record->particle = ps;

    GameObject* badge = Node("Badge", group);
    engine::RectTransform& b = engine::RectOf(*badge);
    // Hung from the middle of the group's right edge and moved 50 units inwards, so the badge
    // keeps to the right end of the total when the box changes width.
    b.anchorMin = b.anchorMax = {1, 0.5f};
    b.sizeDelta = {104, 104};
    b.anchoredPosition = {-50, 2};
    badge->transform().SetLocalEulerAngles({0, 0, -14});
    Picture(badge, "Burst", false)->raycastTarget = false;
    engine::Text* caption =
        PanelFrame::SLLabel(badge, "Result_NewRecord", 19, {0xC8 / 255.0f, 0x43 / 255.0f, 0x2F / 255.0f, 1},
                            TextAnchor::MiddleCenter, "Caption");
    // The insets leave the caption 104 - 14 - 14 = 76 by 104 - 16 - 20 = 68 units inside the
    // burst, so that the text stays off its points.
    PanelFrame::Inset(&caption->gameObject(), 14, 14, 16, 20);
    auto* outline = caption->gameObject().AddComponent<OutlineShadow>();
    outline->effectColor = {1, 0.98f, 0.9f, 1};
    outline->effectDistance = {1.5f, 1.5f};
    // Both references must be set before the component's first frame, because its Start reads the
    // model's scale from here and hides it.
    record->model = badge;
    return record;
}

}  // namespace

// Makes the whole panel in one pass and fills in the references that Enter and CR_Enter use. The
// steps depend on each other: the rows and summary need the card's body, and the celebration needs
// the total box.
UI_Result* UI_Result::Build(engine::GameObject* canvas) {
    GameObject* root = PanelFrame::Root("UI_Result", canvas);
    auto* panel = root->AddComponent<UI_Result>();
    SceneServices::Current().result = panel;
    PanelFrame::Card frame = PanelFrame::MakeCard(root, kPortraitCard, kLandscapeCard, "Title_Result");
    panel->adSpaceTargets.push_back(frame.safeArea);

    // Rows and summary: a column on a portrait card, side by side on a landscape one.
    auto* split = frame.body->AddComponent<OrientationLayout>();
    split->spacing = 22;
    split->childAlignment = TextAnchor::MiddleCenter;
    split->childForceExpandWidth = true;
    split->childForceExpandHeight = false;

    GameObject* rows = Node("Rows", frame.body);
    // The factors 6 and 5 are the number of rows and of gaps between them; adding or removing a
    // row below means changing both.
    Size(rows, 6 * kRowHeight + 5 * kRowSpacing, 0, 440, 0);
    auto* column = rows->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = kRowSpacing;
    column->childAlignment = TextAnchor::UpperCenter;
    column->childForceExpandHeight = false;
    panel->bar_cooked = MakeBarRow(rows, "Cooked", "Result_Cooked", "Bar_Cooked");
    panel->bar_burned = MakeBarRow(rows, "Burned", "Result_Burned", "Bar_Burned");
    panel->bar_raw = MakeBarRow(rows, "Raw", "Result_Raw", "Bar_Raw");
    panel->check_center = MakeCheckRow(rows, "Center", "Result_Center");
    panel->check_faceUp = MakeCheckRow(rows, "FacingUp", "Result_FacingUp");
    panel->value_directFire = MakeValueRow(rows, "DirectFire", "Result_DirectFire");

    GameObject* summary = Node("Summary", frame.body);
    // The summary's flexible width lets it take the spare room beside the rows, which stay at 440.
    // Side by side they ask for 440 + 22 + 330 = 792 of the landscape card's 900.
    Size(summary, 330, 0, 330, 1);
    auto* stack = summary->AddComponent<engine::VerticalLayoutGroup>();
    stack->spacing = 12;
    stack->childAlignment = TextAnchor::MiddleCenter;
    stack->childForceExpandHeight = false;

    GameObject* totalBox = Node("TotalBox", summary);
    Picture(totalBox, "Panel_Inset");
    Size(totalBox, 140);
    engine::Text* totalLabel =
        PanelFrame::SLLabel(totalBox, "Result_Total", 22, kCocoa, TextAnchor::MiddleCenter, "TotalLabel");
    // Label and total share the box without a layout group, placed by insets alone. Of the box's
    // 140 units the label keeps 140 - 14 - 96 = 30 and the total 140 - 36 - 12 = 92, so a new box
    // height calls for new insets.
    PanelFrame::Inset(&totalLabel->gameObject(), 20, 20, 14, 96);
    engine::Text* total = Label(totalBox, "", 66, {0xC8 / 255.0f, 0x43 / 255.0f, 0x2F / 255.0f, 1},
                                TextAnchor::MiddleCenter, "Total");
    total->wrap = false;
    PanelFrame::Inset(&total->gameObject(), 20, 20, 36, 12);
    auto* totalRim = total->gameObject().AddComponent<OutlineShadow>();
    totalRim->effectColor = {1, 0.97f, 0.9f, 1};
    totalRim->effectDistance = {2, 2};
    // Starts as an empty text; CR_Enter clears it again for each attempt and writes the number
    // after the last row.
    panel->text_total = total;

    UI_Stars* stars = UI_Stars::Build(summary, 74, 10);
    Size(&stars->gameObject(), 84);
    panel->stars = stars;
    // What each star needs, so that a clear without one still tells how to earn it.
    engine::Text* needs = PanelFrame::SLLabel(summary, "Result_StarNeeds", 19, kCocoa, TextAnchor::MiddleCenter, "StarNeeds");
    Size(&needs->gameObject(), 28);

    GameObject* buttons = Node("Buttons", summary);
    Size(buttons, 72);
    auto* row = buttons->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 14;
    // Each button's handler copies this Ref, so a press after the panel is gone finds null and
    // does nothing.
    engine::Ref<UI_Result> target(panel);
    for (auto [id, caption, look, icon] : {std::tuple{"zoom", "Result_Zoom", &kYellowButton, "Zoom"},
                                           std::tuple{"exit", "Result_Continue", &kGreenButton, "Play"}}) {
        // A string of its own for each handler to copy; before C++20 a lambda could not capture
        // the structured binding `id` directly.
        std::string pressed = id;
        PanelButton(buttons, id, caption, *look, icon, [target, pressed] {
            if (UI_Result* p = target.get()) p->ButtonIsPressed(pressed);
        });
    }

    // Comes last because the group follows totalBox, which has to exist by then.
    panel->newRecord = MakeNewRecord(frame.card, totalBox);
    return panel;
}
