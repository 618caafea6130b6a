#pragma once
// Picks an index at random with chances in proportion to per-index weights: weights {1, 3}
// pick 1 three times as often as 0. Weights should be >= 0.
#include <initializer_list>
#include <vector>

namespace engine {
class Random;
}

class BiasedRandom {
public:
    // Keeps the weights (one per index); `max` becomes their sum.
    explicit BiasedRandom(std::vector<float> weights);
    BiasedRandom(std::initializer_list<float> weights) : BiasedRandom(std::vector<float>(weights)) {}

    // Draws r uniformly in [0, max] and returns the first index whose running sum of weights
    // reaches r; 0 when rounding leaves none (and with no weights). Uses the World's random
    // source unless one is given.
    int GetRandomIndex() const;
    int GetRandomIndex(engine::Random& random) const;

    // The sum of all weights.
    float max = 0.0f;
    // The weights, one per index.
    std::vector<float> list;
};
