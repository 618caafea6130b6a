/*
 * Turns a list of food templates into live copies in the scene, one request at a time. Both public
 * requests go through Start, which stores the request in members and restarts CR_Instantiate; the
 * routine reads those members as it runs. It works in two passes with a frame between them: the
 * first places undrawn copies, the second starts their simulations. A preview then keeps polling
 * the foods to decide when to draw them.
 */
#include "game/Scripts/FoodController.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/Food/Deformable.h"
#include "game/Food/Food.h"
#include "game/Services/Instance.h"

FoodController* FoodController::instance() {
    return RequiredInstance(&SceneServices::foodController, "FoodController");
}

namespace {
// A null food, or one without a model, is passed over.
void ShowModel(Food* food, bool shown) {
    if (engine::GameObject* m = food ? food->model.get() : nullptr) m->SetActive(shown);
}
}  // namespace

engine::RoutineHandle FoodController::InstantiateFood(std::vector<Food*> templates, std::function<void()> done,
                                                      bool hidden) {
    return Start(std::move(templates), std::move(done), hidden, false);
}

engine::RoutineHandle FoodController::InstantiatePreview(std::vector<Food*> templates, bool hidden) {
    return Start(std::move(templates), {}, hidden, true);
}

engine::RoutineHandle FoodController::Start(std::vector<Food*> templates, std::function<void()> done, bool hidden,
                                            bool preview) {
    revealOnLanding = preview;
    foodsToInstantiate.clear();
    for (Food* f : templates) foodsToInstantiate.push_back(f);
    onComplete = std::move(done);
    isHidden = hidden;
    // Stopping the earlier routine keeps two of them from filling currentFoods at once. Foods it
    // had already spawned stay in that list, so the new run destroys them first.
    if (running) StopRoutine(running);
    running = StartRoutine("CR_Instantiate", CR_Instantiate());
    return running;
}

Food* FoodController::Place(const Food* kind, const glm::vec3& position, bool faceUp) {
    if (!kind) return nullptr;
    engine::GameObject* copy = engine::Instantiate(kind->gameObject());
    copy->SetActive(true);
    Food* food = copy->GetComponent<Food>();
    copy->transform().SetPosition(position);
    if (!faceUp) {
        food->faceUp = false;
        copy->transform().Rotate(glm::vec3(180, 0, 0), engine::Space::Self);
    }
    return food;
}

engine::Routine FoodController::CR_Instantiate() {
    if (currentFoods) {
        for (auto& ref : *currentFoods)
            if (Food* f = ref.get()) engine::Destroy(&f->gameObject());
        // Emptied before the wait, so a request arriving during those 0.3 seconds finds no old
        // foods and does not wait again.
        currentFoods.reset();
        co_await engine::Seconds(0.3);
    }
    currentFoods.emplace();
    const glm::vec3 center = instantiatePoint ? instantiatePoint->transform().position() : glm::vec3(0);
    const glm::vec3 P = center + glm::vec3(0, 1, 0);
    const glm::vec3 right(1, 0, 0), forward(0, 0, 1);
    // The layout counts template slots, not live templates: a template that is gone is skipped
    // below, and its place stays empty.
    const int n = int(foodsToInstantiate.size());
    for (int i = 0; i < n; ++i) {
        Food* source = foodsToInstantiate[size_t(i)].get();
        if (!source) continue;
        glm::vec3 at = P;
        if (n == 2) at = i == 0 ? P - 0.35f * right : P + 0.35f * right;
        else if (n == 3) at = i == 0 ? P : (i == 1 ? P - 0.7f * right : P + 0.7f * right);
        else if (n >= 4 && i > 0) at = P + 0.7f * forward;
        Food* food = Place(source, at);
        ShowModel(food, false);
        currentFoods->push_back(food);
        // Ring foods all start at the forward point and are turned about the centre: with n = 4
        // the angles are 120, 240 and 360 degrees.
        if (n >= 4 && i > 0) food->transform().RotateAround(center, glm::vec3(0, 1, 0), 360.0f / float(n - 1) * float(i));
        if (isHidden) food->SetHidden();
    }
    co_await engine::NextFrame();
    const int spawned = int(currentFoods->size());
    for (int i = 0; i < spawned; ++i) {
        // Looked up again through the reference, since a food may have been destroyed during the
        // frame's wait.
        Food* food = (*currentFoods)[size_t(i)].get();
        if (!food) continue;
        food->BeginSimulation();
        food->upRotationBias = 20.0f * float(i);
        food->transform().Rotate(glm::vec3(0, 1, 0), food->upRotationBias, engine::Space::World);
        // With four foods the biases are -0.0025, -0.005, -0.0075 and -0.01, so no two share a
        // depth.
        if (Deformable* d = food->deformable()) d->SetZBias(-zBiasRange * float(i + 1) / float(spawned));
        if (!revealOnLanding) ShowModel(food, true);
    }
    if (!revealOnLanding) co_return;
    for (double waited = 0;; waited += world().time.deltaTime) {
        bool allShown = true;
        for (auto& ref : *currentFoods)
            if (Food* food = ref.get()) {
                // Checked anew each frame, so a food that returns to InAir while others are still
                // falling is hidden again. Destroyed foods do not hold the loop up.
                const bool shown = food->state != Food::State::InAir || waited >= kPreviewRevealSeconds;
                ShowModel(food, shown);
                allShown = allShown && shown;
            }
        if (allShown) co_return;
        co_await engine::NextFrame();
    }
}
