/*
 * Turns a uniform draw into a weighted index by walking the running sum of the weights.
 */
#include "game/GeneralAsset/Basics/BiasedRandom.h"

#include <cstddef>
#include <numeric>
#include <utility>

#include "engine/core/Random.h"

// max is declared before list, so the sum is taken before the weights are moved away.
BiasedRandom::BiasedRandom(std::vector<float> weights)
    : max(std::accumulate(weights.begin(), weights.end(), 0.0f)), list(std::move(weights)) {}

int BiasedRandom::GetRandomIndex() const { return GetRandomIndex(engine::Random::Current()); }

int BiasedRandom::GetRandomIndex(engine::Random& random) const {
    float r = random.value() * max;
    float sum = 0.0f;
    for (size_t i = 0; i < list.size(); ++i) {
        sum += list[i];
        if (sum >= r) return int(i);
    }
    return 0;
}
