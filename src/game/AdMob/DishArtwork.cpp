/*
 * Builds the dish of an offline ad from three sibling pictures and animates two of them; the disc
 * stays still. Play finds "pan" and "food" by the names Build gave them, so both must change
 * together. It keeps no state: the pose follows from side and seconds alone.
 */
#include "game/AdMob/DishArtwork.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/ads/offline/OfflineAdInventory.h"
#include "engine/platform/ads/offline/OfflineAdLook.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr double kTossSeconds = 1.25;  // one toss and flip of the food
constexpr float kPi = 3.14159265f;

// Gives nullptr for a missing child, and Play then skips that part.
engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::Transform* found = parent->transform().Find(name);
    return found ? &found->gameObject() : nullptr;
}
}  // namespace

void DishArtwork::Build(engine::GameObject* parent, engine::offline_ads::Art& art,
                        const engine::OfflineCreative& creative) const {
    using namespace engine::offline_ads;
    // Moves each channel 55% of the way to white: 0.2 becomes 0.2 * 0.45 + 0.55 = 0.64.
    glm::vec4 pale = glm::mix(creative.color, kWhite, 0.55f);
    Picture(Node("disc", parent), art.Get("ui/ads/disc.png"), pale)->raycastTarget = false;
    Picture(Node("pan", parent, {0.02f, 0.10f}, {0.98f, 0.66f}), art.Get("ui/ads/pan.png"))->raycastTarget = false;
    engine::GameObject* food = Node("food", parent, {0.18f, 0.30f}, {0.66f, 0.86f});
    Picture(food, art.Get(creative.picture))->raycastTarget = false;
}

void DishArtwork::Play(engine::GameObject* parent, float side, double seconds) const {
    // Phase within the toss, from 0 up to 1: 3.0 s leaves 0.5 s, so u = 0.4.
    float u = float(std::fmod(seconds, kTossSeconds) / kTossSeconds);
    if (engine::GameObject* p = Child(parent, "pan"))
        engine::RectOf(*p).anchoredPosition = {0, -side * 0.04f * std::max(0.0f, 1 - u * 6)};
    if (engine::GameObject* f = Child(parent, "food")) {
        // A parabola: 0 at both ends, 0.3 of side at u = 0.5.
        engine::RectOf(*f).anchoredPosition = {0, 4 * u * (1 - u) * side * 0.3f};
        // The floor of 0.08 keeps the food visible as a thin strip when it is edge-on at u = 0.5.
        float turn = std::max(std::abs(std::cos(kPi * u)), 0.08f);
        glm::vec2 squash = u < 0.08f ? glm::vec2(1.12f, 0.88f) : glm::vec2(1);
        f->transform().SetLocalScale({squash.x, squash.y * turn, 1});
    }
}
