/*
 * Takes a snapshot of the running attempt for the pilot to decide on. Look() copies the state of
 * the pan, the dish and each food still present into a PilotView, and LookAtSides() sums up each
 * food's point colours as shares per side. The counting and lookup methods then work on that copy,
 * not on the scene.
 */
#include "game/Tools/Autopilot/PilotView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/FlyingPan/Oil.h"
#include "game/Food/Deformable.h"
#include "game/Game/Game.h"
#include "game/GeneralAsset/Jobs/ModalThread.h"
#include "game/Scripts/Dish.h"

namespace {
// The sides of a food as the stove fries them: a point faces the pan while the food lies face
// up when its rest normal points down or sideways (n.y < 0.3), and the other points face it
// while the food lies face down.
void LookAtSides(Food& food, PilotView::FoodView& v) {
    Deformable* d = food.deformable();
    // Needs one colour for each normal; without that the shares stay at 0, as if raw.
    if (!d || d->nrms.empty() || d->roundCols.size() != d->nrms.size()) return;
    int down = 0, up = 0, downCooked = 0, upCooked = 0, downBurned = 0, upBurned = 0;
    for (size_t i = 0; i < d->nrms.size(); ++i) {
        // The equality covers both ways of lying: a normal with y = -1 faces the pan when the food
        // is face up, and one with y = 1 when it is face down.
        const bool facesPan = food.faceUp == (d->nrms[i].y < 0.3f);
        const float shown = d->roundCols[i].x;  // 0 raw, 0.5 cooked, 1 burned
        int& n = facesPan ? down : up;
        int& c = facesPan ? downCooked : upCooked;
        int& b = facesPan ? downBurned : upBurned;
        ++n;
        // The limits lie halfway between the shown stages, and a burned point counts as cooked
        // too: 0.8 adds to both.
        if (shown >= 0.25f) ++c;
        if (shown >= 0.75f) ++b;
    }
    // A side without points keeps its 0 rather than dividing by zero. With 10 of 40 points cooked
    // the share is 0.25.
    if (down) {
        v.downCooked = float(downCooked) / float(down);
        v.downBurned = float(downBurned) / float(down);
    }
    if (up) {
        v.upCooked = float(upCooked) / float(up);
        v.upBurned = float(upBurned) / float(up);
    }
}
}  // namespace

PilotView PilotView::Look() {
    PilotView view;
    Game* game = Game::instance();
    FryingPan* pan = FryingPan::instance();
    Dish* dish = Dish::instance();
    // Without a game or a pan the view keeps its defaults: not in game and no foods.
    if (!game || !pan) return view;
    view.pan = pan->transform().position();
    view.panVelocity = pan->velocity;
    view.panFree = pan->allowMove.GetValue() && (!ModalThread::instance() || ModalThread::instance()->IsClear());
    view.inGame = game->isInGame;
    view.oil = Oil::Level();
    if (dish) {
        view.dishActive = dish->gameObject().activeInHierarchy();
        view.dishBrought = dish->brought && view.dishActive;
        view.dish = dish->transform().position();
    }
    int index = 0;
    for (const FoodStatus& s : game->currentFoodStatus) {
        Food* food = s.food.get();
        if (!food) {
            // A food that is gone still uses up its number, so the others keep theirs: with the
            // second of three gone, the indices are 0 and 2.
            ++index;
            continue;
        }
        FoodView v;
        v.food = food;
        v.index = index++;
        v.kind = food->id;
        v.state = food->state;
        v.position = food->transform().position();
        v.velocity = food->velocity;
        v.relative = v.position - view.pan;
        v.relative.y = 0;
        v.rotation = food->transform().rotation();
        v.spin = food->angularVelocity;
        v.faceUp = food->faceUp;
        v.hasFace = food->hasFace;
        // Extra flips do not go negative: 2 needed and 3 counted gives 0.
        v.flipsNeeded = std::max(0, food->flipNum - s.count_flip);
        v.stuck = food->isStuckToPan();
        LookAtSides(*food, v);
        view.foods.push_back(v);
    }
    return view;
}

int PilotView::CountInAir() const {
    int n = 0;
    for (const FoodView& f : foods) n += f.inAir();
    return n;
}

int PilotView::CountOnPan() const {
    int n = 0;
    for (const FoodView& f : foods) n += f.onPan();
    return n;
}

// Compares addresses without touching the food. The result points into this view's list, so it
// must not outlive the view; null means the food is not in it.
const PilotView::FoodView* PilotView::Find(const Food* food) const {
    for (const FoodView& f : foods)
        if (f.food == food) return &f;
    return nullptr;
}
