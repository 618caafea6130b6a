#include "Pictures.h"

#include <cmath>

#include "Overlay.h"
#include "Palette.h"
#include "RedPanda.h"
#include "Studio.h"
#include "engine/core/Transform.h"
#include "game/Food/Food.h"
#include "game/Scripts/Dish.h"

namespace album_art {

using namespace ui_art;
using namespace ui_art::palette;

namespace {

// Where things stand in the scene (world units; see MainWorld): the pan's handle ends out to the
// right and toward the player; the dish stands right of the pan once brought.
const glm::vec3 kHandleEnd(2.5f, 0.48f, -1.76f);
const glm::vec3 kDish(3.2f, -0.3f, 0.4f);

// The game's own view, 53 degrees down, aimed at `centre`.
void GameView(Set& set, glm::vec3 centre = {0, 0, 0}, float fieldOfView = 7.5f) { set.Aim(centre, fieldOfView); }

// Tilted up from the game's view so that the garden shows behind the table: the panda's view.
void GardenView(Set& set) {
    set.Tilt(36);
    set.Aim({0.3f, 0, 1.5f}, 12);
    set.skyScale = 0.7f;
}

// The egg in flight, its yolk side tipped `tilt` degrees from facing the camera, toward `roll`.
Food* FlyingEgg(Set& set, glm::vec3 at, float tilt, float roll = 0) { return set.PoseFacing(0, at, tilt, roll); }

// A doneness that browns the food evenly with a darker middle (`base` at the edge).
std::function<float(glm::vec3)> Browned(float base, float middle) {
    return [base, middle](glm::vec3 p) {
        const float r = std::min(1.0f, glm::length(glm::vec2(p.x, p.z)) / 0.9f);
        return middle + (base - middle) * r * r;
    };
}

// A puff of smoke: soft grey blobs rising.
void Smoke(Canvas& c, glm::vec2 at, float size) {
    for (int k = 0; k < 4; ++k) {
        const glm::vec2 centre = at + glm::vec2(std::sin(float(k) * 1.7f) * size * 0.35f, -float(k) * size * 0.55f);
        const float r = size * (0.38f + 0.12f * float(k));
        c.Fill([&](glm::vec2 p) { return Circle(p, centre, r); }, Hex(0xE8E2DC, 0.7f - 0.12f * float(k)), r * 0.7f);
    }
}

// The panda at the pan's handle, as the story shows him.
RedPanda StoryPanda(const Set& set, RedPanda::Face face) {
    RedPanda panda;
    panda.size = 62;
    panda.at = {512, 200};
    panda.face = face;
    const glm::vec2 handle = set.ToPicture(kHandleEnd);
    panda.leftPaw = (handle - panda.at) / panda.size + glm::vec2(0.1f, -0.05f);
    panda.rightPaw = panda.leftPaw + glm::vec2(0.55f, 0.1f);
    return panda;
}

// --- the albums -------------------------------------------------------------------------

// "First" 1: the red panda at the stove, waving, a paw on his pan; far up, his spatula flies off.
Canvas First1() {
    Set set;
    set.StartStage({"Egg"});
    GardenView(set);
    Canvas c = set.Photo();
    PaintSpatula(c, {132, 64}, -35, 70);
    MotionLines(c, {132, 64}, {-30, -24}, 34, 36, 3, Hex(White, 0.95f), 4);
    Twinkle(c, {88, 40}, 10, Hex(White));
    RedPanda panda = StoryPanda(set, RedPanda::Face::Happy);
    panda.rightPaw = {1.25f, 0.45f};
    PaintPanda(c, panda);
    // He waves.
    const glm::vec2 wave = panda.ToPicture(panda.rightPaw);
    for (int k = 0; k < 3; ++k) {
        const glm::vec2 dir = Turn({0, -1}, -20.0f + 32.0f * float(k));
        c.Fill([&](glm::vec2 p) { return Segment(p, wave + dir * 26.0f, wave + dir * 40.0f, 3.5f) - 2.5f; }, Hex(Cocoa));
        c.Fill([&](glm::vec2 p) { return Segment(p, wave + dir * 26.0f, wave + dir * 40.0f, 3.5f); }, Hex(White));
    }
    Frame(c);
    return c;
}

// "First" 2: the egg turning over above the pan, and its way on to the dish beside it.
Canvas First2() {
    Set set;
    set.StartStage({"Egg"});
    set.BringDish(1);
    GameView(set, {1.5f, 0.2f, 0.3f}, 8);
    const glm::vec3 at(-0.3f, 2.2f, -0.1f);
    FlyingEgg(set, at, 55, -30);
    Canvas c = set.Photo();
    const glm::vec2 egg = set.ToPicture(at);
    // Round the egg: the flip.
    Arrow(c, Curve(egg + glm::vec2(-80, 40), egg + glm::vec2(-92, -84), egg + glm::vec2(24, -84)), 16, Hex(Butter));
    Arrow(c, Curve(egg + glm::vec2(80, -34), egg + glm::vec2(92, 88), egg + glm::vec2(-24, 84)), 16, Hex(Butter));
    // Then on to the dish.
    const glm::vec2 dish = set.ToPicture(kDish + glm::vec3(0, 0.2f, 0));
    Dashes(c, Curve(egg + glm::vec2(96, -50), (egg + dish) * 0.5f + glm::vec2(40, -150), dish + glm::vec2(0, -84)), 9, 16, 11,
           Hex(White));
    Arrow(c, {dish + glm::vec2(-2, -78), dish + glm::vec2(0, -30)}, 18, Hex(Leaf));
    Twinkle(c, dish + glm::vec2(70, -40), 13, Hex(Butter));
    Twinkle(c, dish + glm::vec2(-74, -10), 9, Hex(White));
    Frame(c);
    return c;
}

// "First" 3: the egg lies on the tablecloth beside the stove: a miss.
Canvas First3() {
    Set set;
    set.StartStage({"Egg"});
    GameView(set, {-0.7f, -0.6f, -0.5f}, 8);
    set.MovePan({0.9f, 0, 0.2f});
    const glm::vec3 at(-2.45f, -1.96f, -1.3f);
    set.Pose(0, at, {6, 40, 4});
    Canvas c = set.Photo();
    const glm::vec2 egg = set.ToPicture(at);
    const glm::vec2 rim = set.ToPicture({-0.55f, 0.3f, 0.2f});
    Dashes(c, Curve(rim, rim + glm::vec2(-120, -150), egg + glm::vec2(-30, -48)), 8, 14, 10, Hex(White));
    // A bump where it hit.
    for (int k = 0; k < 5; ++k) {
        const glm::vec2 dir = Turn({0, -1}, -70.0f + 35.0f * float(k));
        c.Fill([&](glm::vec2 p) { return Segment(p, egg + dir * 48.0f, egg + dir * 66.0f, 3.5f) - 2; }, Hex(Cocoa));
        c.Fill([&](glm::vec2 p) { return Segment(p, egg + dir * 48.0f, egg + dir * 66.0f, 3.5f); }, Hex(White));
    }
    Badge(c, egg + glm::vec2(82, -64), 30, false);
    Frame(c);
    return c;
}

// "Move" 1: a finger on the screen and the way the pan follows it, left and right.
Canvas Move1() {
    Set set;
    set.StartStage({"Egg"});
    GameView(set, {0.3f, -0.5f, -0.6f}, 8);
    Canvas c = set.Photo();
    const glm::vec2 pan = set.ToPicture({0, 0, 0});
    // The pan's ghosts on both sides: where it goes.
    const float r = set.PixelsPerUnitAt({0, 0, 0}) * 1.72f;
    MotionLines(c, pan + glm::vec2(-r, 0), {60, 0}, 110, 0, 4, Hex(White, 0.9f), 6);
    MotionLines(c, pan + glm::vec2(r, 0), {-60, 0}, 110, 0, 4, Hex(White, 0.9f), 6);
    const glm::vec2 touch = pan + glm::vec2(0, 175);
    Arrow(c, {touch + glm::vec2(-150, -8), touch + glm::vec2(150, -8)}, 24, Hex(Butter), true);
    Hand(c, touch + glm::vec2(0, 6), -8, 120);
    TapRing(c, touch + glm::vec2(-2, 0), 18, Hex(White));
    Frame(c);
    return c;
}

// "Move" 2: the pan jerked to the right; the egg slides over the far rim and flies up.
Canvas Move2() {
    Set set;
    set.StartStage({"Egg"});
    GameView(set, {-0.3f, 0.1f, -0.5f}, 7.5f);
    set.MovePan({0.6f, 0, 0});
    const glm::vec3 at(-1.4f, 1.55f, 0.0f);
    FlyingEgg(set, at, 50, -60);
    Canvas c = set.Photo();
    const glm::vec2 pan = set.ToPicture({0.6f, 0, 0});
    const glm::vec2 egg = set.ToPicture(at);
    const float r = set.PixelsPerUnitAt({0.6f, 0, 0}) * 1.7f;
    // The pan's quick move to the right: lines behind its lower left.
    MotionLines(c, pan + glm::vec2(-r * 0.82f, r * 0.42f), {70, -8}, 70, 0, 3, Hex(White, 0.95f), 6);
    Arrow(c, {pan + glm::vec2(-90, 140), pan + glm::vec2(100, 140)}, 26, Hex(Tomato));
    // The egg's leap over the rim.
    Arrow(c, Curve(egg + glm::vec2(-30, 96), egg + glm::vec2(-78, 30), egg + glm::vec2(-60, -52)), 16, Hex(Butter));
    MotionLines(c, egg, {-20, -60}, 50, 36, 3, Hex(White, 0.95f), 4);
    Hand(c, pan + glm::vec2(100, 150), 8, 96);
    Frame(c);
    return c;
}

// "Move" 3: the egg coming down, the pan moving under it to catch it.
Canvas Move3() {
    Set set;
    set.StartStage({"Egg"});
    GameView(set, {-0.5f, 0.5f, -0.5f}, 8);
    set.MovePan({0.5f, 0, 0});
    const glm::vec3 at(-1.2f, 2.4f, -0.1f);
    FlyingEgg(set, at, 35, 20);
    Canvas c = set.Photo();
    const glm::vec2 pan = set.ToPicture({0.5f, 0, 0});
    const glm::vec2 egg = set.ToPicture(at);
    const glm::vec2 landing = set.ToPicture({-0.9f, 0.1f, -0.1f});
    Dashes(c, Curve(egg + glm::vec2(0, 46), egg + glm::vec2(6, 100), landing), 8, 14, 10, Hex(White));
    MotionLines(c, egg, {0, 50}, 56, 30, 3, Hex(White, 0.95f), 4);
    Arrow(c, {pan + glm::vec2(60, 135), pan + glm::vec2(-100, 135)}, 24, Hex(Butter));
    Hand(c, pan + glm::vec2(-92, 146), -10, 96);
    Twinkle(c, landing + glm::vec2(40, -10), 12, Hex(Butter));
    Twinkle(c, landing + glm::vec2(-46, 4), 8, Hex(White));
    Frame(c);
    return c;
}

// "Flip" 1: the egg has landed face down: stars, and its counter done.
Canvas Flip1() {
    Set set;
    set.StartStage({"Egg"});
    GameView(set, {0.1f, 0.4f, 0.0f}, 7);
    Food* egg = set.Foods().front();
    const glm::vec3 at = egg->transform().position();
    set.Pose(0, at + glm::vec3(0, 0.02f, 0), {180, 0, 0});
    set.Cook(0, Browned(0.45f, 0.55f));
    Canvas c = set.Photo();
    const glm::vec2 p = set.ToPicture(at);
    for (glm::vec3 t : {glm::vec3(-110, -40, 16), glm::vec3(105, -60, 13), glm::vec3(-60, -95, 10), glm::vec3(70, 20, 9),
                        glm::vec3(20, -120, 12)})
        Twinkle(c, p + glm::vec2(t.x, t.y), t.z, Hex(Butter));
    const glm::vec2 bubble = p + glm::vec2(0, -150);
    Paste(c, "ui/flip_bubble.png", bubble, 78);
    Paste(c, "ui/icon_done.png", bubble + glm::vec2(0, -6), 56);
    Arrow(c, {bubble + glm::vec2(150, 20), bubble + glm::vec2(52, 4)}, 18, Hex(Tomato));
    Frame(c);
    return c;
}

// "Flip" 2: the egg half way round in the air, a turning arrow round it: it lands on its other
// side.
Canvas Flip2() {
    Set set;
    set.StartStage({"Egg"});
    GameView(set, {0, 0.8f, 0}, 7);
    const glm::vec3 at(0, 1.7f, 0);
    FlyingEgg(set, at, 70, 90);
    Canvas c = set.Photo();
    const glm::vec2 p = set.ToPicture(at);
    Arrow(c, Curve(p + glm::vec2(-20, 92), p + glm::vec2(-170, 40), p + glm::vec2(-70, -92)), 18, Hex(Butter));
    Arrow(c, Curve(p + glm::vec2(20, -92), p + glm::vec2(170, -40), p + glm::vec2(70, 92)), 18, Hex(Butter));
    const glm::vec2 landing = set.ToPicture({0, 0, 0});
    Twinkle(c, landing + glm::vec2(-60, 6), 10, Hex(White));
    Twinkle(c, landing + glm::vec2(64, -4), 12, Hex(Butter));
    Frame(c);
    return c;
}

// "Dish" 1: the dish sliding in beside the pan.
Canvas Dish1() {
    Set set;
    set.StartStage({"Egg"});
    set.Cook(0, Browned(0.5f, 0.55f));
    set.BringDish(0.93f);
    GameView(set, {1.4f, -0.3f, 0.2f}, 8);
    Canvas c = set.Photo();
    const glm::vec2 dish = set.ToPicture(set.scene.dish->transform().position());
    const float r = set.PixelsPerUnitAt(set.scene.dish->transform().position()) * 1.3f;
    MotionLines(c, dish + glm::vec2(-r * 0.6f, -r * 0.8f), {60, 0}, 40, 0, 3, Hex(White, 0.95f), 6);
    Arrow(c, {dish + glm::vec2(0, -150), dish + glm::vec2(0, -58)}, 22, Hex(Leaf));
    for (glm::vec3 t : {glm::vec3(80, -60, 14), glm::vec3(-40, -90, 10), glm::vec3(96, 30, 9)})
        Twinkle(c, dish + glm::vec2(t.x, t.y), t.z, Hex(Butter));
    Frame(c);
    return c;
}

// "Dish" 2: how to serve. The pan held just left of the dish, its right rim over the dish's
// edge, the egg lying on its left side (a ring where to hold); a quick swipe to the right, on
// across the dish: the egg slips off the pan's left rim and drops onto the dish behind it.
Canvas Dish2() {
    Set set;
    set.StartStage({"Egg"});
    set.Cook(0, Browned(0.5f, 0.55f));
    set.BringDish(1);
    const glm::vec3 hold(1.3f, 0, 0.3f);
    set.MovePan(hold);
    GameView(set, {2.3f, 0.1f, 0.3f}, 9.5f);
    const glm::vec3 egg = hold + glm::vec3(-0.6f, 0.03f, 0.1f);
    set.Pose(0, egg);
    Canvas c = set.Photo();
    const glm::vec2 pan = set.ToPicture(hold);
    const glm::vec2 onPan = set.ToPicture(egg);
    const glm::vec2 dish = set.ToPicture(kDish + glm::vec3(0, 0.1f, 0));
    const float r = set.PixelsPerUnitAt(hold) * 1.55f;
    // Where to hold: a dashed ring round the pan.
    std::vector<glm::vec2> ring;
    for (int k = 0; k <= 48; ++k) {
        const float a = 6.2831853f * float(k) / 48;
        ring.push_back(pan + glm::vec2(std::cos(a) * r * 1.08f, std::sin(a) * r * 0.68f));
    }
    Dashes(c, ring, 6, 14, 10, Hex(White));
    // The swipe: right, on past the dish.
    Arrow(c, {pan + glm::vec2(-60, r * 0.9f + 40), dish + glm::vec2(r * 1.1f, r * 0.9f + 40)}, 26, Hex(Tomato));
    Hand(c, pan + glm::vec2(-50, r * 0.9f + 52), 8, 96);
    // The egg's way: off the left rim, a little up, and down onto the dish.
    Arrow(c, Curve(onPan + glm::vec2(-10, -40), (onPan + dish) * 0.5f + glm::vec2(0, -210), dish + glm::vec2(0, -34)), 16,
          Hex(Butter));
    Twinkle(c, dish + glm::vec2(76, -30), 13, Hex(Butter));
    Twinkle(c, dish + glm::vec2(-70, 10), 9, Hex(White));
    Frame(c);
    return c;
}

// "Bake" 1: a golden pancake beside a burned one, smoking.
Canvas Bake1() {
    Set set;
    set.StartStage({"Pancake", "Pancake"});
    GameView(set, {0, 0.1f, 0}, 6.8f);
    set.Cook(0, Browned(0.45f, 0.55f));
    set.Cook(1, [](glm::vec3 p) {
        // Charred in the middle, spreading in patches.
        const float r = glm::length(glm::vec2(p.x, p.z));
        return 1.05f - 0.35f * r + 0.08f * std::sin(p.x * 9) * std::cos(p.z * 7);
    });
    // Side by side, apart.
    const glm::vec3 a(-0.62f, 0.06f, 0.05f), b(0.66f, 0.06f, -0.05f);
    set.Pose(0, a);
    set.Pose(1, b);
    Canvas c = set.Photo();
    const glm::vec2 good = set.ToPicture(a), bad = set.ToPicture(b);
    Smoke(c, bad + glm::vec2(6, -34), 34);
    Badge(c, good + glm::vec2(-10, -78), 24, true);
    Badge(c, bad + glm::vec2(30, -70), 24, false);
    Twinkle(c, good + glm::vec2(-58, -36), 10, Hex(Butter));
    Twinkle(c, good + glm::vec2(50, -60), 8, Hex(White));
    Frame(c);
    return c;
}

// "Bake" 2: the pan moved aside; the pancake sails through the stove's open flame.
Canvas Bake2() {
    Set set;
    set.StartStage({"Pancake"});
    set.Cook(0, Browned(0.45f, 0.5f));
    GameView(set, {-0.9f, 0.2f, 0}, 8);
    set.MovePan({-3.0f, 0, 0.1f});
    const glm::vec3 at(0.1f, 0.35f, 0.0f);
    set.PoseFacing(0, at, 40, -30);
    Canvas c = set.Photo();
    const glm::vec2 food = set.ToPicture(at);
    const glm::vec2 pan = set.ToPicture({-3.0f, 0.2f, 0.1f});
    // The flame's heat round the food.
    c.Fill([&](glm::vec2 p) { return Circle(p, food, 58); }, Hex(0xFFB347, 0.35f), 50);
    Dashes(c, Curve(pan + glm::vec2(30, -30), (pan + food) * 0.5f + glm::vec2(0, -120), food + glm::vec2(-44, -6)), 8, 14, 10,
           Hex(White));
    Arrow(c, Curve(food + glm::vec2(50, -10), food + glm::vec2(120, -70), food + glm::vec2(190, 10)), 16, Hex(Butter));
    Paste(c, "ui/icon_star.png", food + glm::vec2(110, -120), 64, 12);
    Twinkle(c, food + glm::vec2(160, -150), 12, Hex(Butter));
    Twinkle(c, food + glm::vec2(60, -160), 9, Hex(White));
    Frame(c);
    return c;
}

// --- the story ----------------------------------------------------------------------------

// 1: cooking outside, the spatula in his paw over the pan.
Canvas StoryCooking() {
    Set set;
    set.StartStage({"Egg"});
    GardenView(set);
    Canvas c = set.Photo();
    RedPanda panda = StoryPanda(set, RedPanda::Face::Happy);
    panda.rightPaw = {1.2f, 0.55f};
    PaintPandaBody(c, panda);
    // The spatula held up in his other paw.
    PaintSpatula(c, panda.ToPicture(panda.rightPaw) + Turn({0, -1}, -18) * 14.0f, -18, 110);
    PaintPandaArms(c, panda);
    for (glm::vec3 t : {glm::vec3(300, 230, 10), glm::vec3(250, 190, 7), glm::vec3(345, 200, 8)})
        Twinkle(c, {t.x, t.y}, t.z, Hex(White));
    Frame(c);
    return c;
}

// 2: the spatula flies away over the garden.
Canvas StorySpatula() {
    Set set;
    set.StartStage({"Egg"});
    GardenView(set);
    Canvas c = set.Photo();
    const glm::vec2 spatula(200, 78);
    MotionLines(c, spatula, {-50, -60}, 56, 46, 4, Hex(White, 0.95f), 6);
    PaintSpatula(c, spatula, -50, 104);
    RedPanda panda = StoryPanda(set, RedPanda::Face::Surprised);
    panda.leftPaw = {-1.05f, 0.2f};
    panda.rightPaw = {1.1f, 0.25f};
    PaintPanda(c, panda);
    // "!" beside his head.
    const glm::vec2 bang = panda.ToPicture({-1.45f, -0.85f});
    c.Fill([&](glm::vec2 p) { return Segment(p, bang + glm::vec2(0, -26), bang + glm::vec2(2, 4), 7) - 3; }, Hex(Cocoa));
    c.Fill([&](glm::vec2 p) { return Circle(p, bang + glm::vec2(3, 20), 7) - 3; }, Hex(Cocoa));
    c.Fill([&](glm::vec2 p) { return Segment(p, bang + glm::vec2(0, -26), bang + glm::vec2(2, 4), 7); }, Hex(Tomato));
    c.Fill([&](glm::vec2 p) { return Circle(p, bang + glm::vec2(3, 20), 7); }, Hex(Tomato));
    Frame(c);
    return c;
}

// 3: the panda with only his pan, wondering.
Canvas StoryAlone() {
    Set set;
    set.StartStage({"Egg"});
    GardenView(set);
    Canvas c = set.Photo();
    RedPanda panda = StoryPanda(set, RedPanda::Face::Worried);
    PaintPanda(c, panda);
    // A thought: three dots in a little cloud.
    const glm::vec2 cloud = panda.ToPicture({-1.6f, -1.2f});
    auto puff = [&](glm::vec2 p) {
        float d = Ellipse(p, cloud, {46, 30});
        d = SmoothUnion(d, Circle(p, cloud + glm::vec2(-30, -6), 22), 8);
        d = SmoothUnion(d, Circle(p, cloud + glm::vec2(28, -10), 24), 8);
        d = std::min(d, Circle(p, cloud + glm::vec2(34, 40), 9));
        return std::min(d, Circle(p, cloud + glm::vec2(46, 58), 6));
    };
    c.Fill([&](glm::vec2 p) { return puff(p) - 3; }, Hex(Cocoa));
    c.Fill(puff, Hex(White));
    for (int k = -1; k <= 1; ++k)
        c.Fill([&](glm::vec2 p) { return Circle(p, cloud + glm::vec2(18.0f * float(k), 2), 5); }, Hex(Cocoa));
    Frame(c);
    return c;
}

// 4: happy: the egg flips high over the pan, and he beams.
Canvas StoryHappy() {
    Set set;
    set.StartStage({"Egg"});
    GardenView(set);
    const glm::vec3 at(-0.2f, 2.4f, 0.2f);
    FlyingEgg(set, at, 60, 30);
    set.Cook(0, Browned(0.45f, 0.5f));
    Canvas c = set.Photo();
    const glm::vec2 egg = set.ToPicture(at);
    Arrow(c, Curve(egg + glm::vec2(-60, 40), egg + glm::vec2(-64, -56), egg + glm::vec2(20, -58)), 14, Hex(Butter));
    Arrow(c, Curve(egg + glm::vec2(60, -30), egg + glm::vec2(64, 60), egg + glm::vec2(-20, 56)), 14, Hex(Butter));
    RedPanda panda = StoryPanda(set, RedPanda::Face::Happy);
    PaintPanda(c, panda);
    Paste(c, "ui/icon_heart.png", panda.ToPicture({-1.5f, -1.0f}), 52, -12);
    Paste(c, "ui/icon_heart.png", panda.ToPicture({-1.1f, -1.6f}), 34, 10);
    for (glm::vec3 t : {glm::vec3(-90, 10, 12), glm::vec3(96, -40, 10), glm::vec3(40, -96, 9), glm::vec3(-30, 80, 8)})
        Twinkle(c, egg + glm::vec2(t.x, t.y), t.z, Hex(Butter));
    Frame(c);
    return c;
}

}  // namespace

std::vector<Picture> AllPictures() {
    return {
        {"album/first_1.png", "the red panda at his stove, waving, a paw on the pan; his spatula flies off", First1},
        {"album/first_2.png", "the egg turning over above the pan, a dashed way on to the dish", First2},
        {"album/first_3.png", "the egg fallen on the tablecloth beside the stove, a red cross", First3},
        {"album/move_1.png", "a finger on the screen under the pan, a double arrow: left and right", Move1},
        {"album/move_2.png", "the pan jerked right, the egg flying up over the left rim", Move2},
        {"album/move_3.png", "the egg coming down, the pan moving under it", Move3},
        {"album/flip_1.png", "the egg landed face down, stars, its counter done", Flip1},
        {"album/flip_2.png", "the egg half way round in the air, a turning arrow", Flip2},
        {"album/dish_1.png", "the dish sliding in beside the pan", Dish1},
        {"album/dish_2.png", "how to serve: the pan held left of the dish, a swipe right across it, the egg dropping onto it", Dish2},
        {"album/bake_1.png", "a golden pancake and a burned, smoking one", Bake1},
        {"album/bake_2.png", "a pancake tossed through the stove's open flame, a star", Bake2},
        {"story/cooking.png", "the red panda cooking outside, spatula in paw", StoryCooking},
        {"story/spatula.png", "the spatula flying away, the panda startled", StorySpatula},
        {"story/alone.png", "the panda with only his pan, wondering", StoryAlone},
        {"story/happy.png", "the panda beaming as the egg flips high", StoryHappy},
    };
}

}  // namespace album_art
