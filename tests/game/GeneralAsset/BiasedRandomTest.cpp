/*
 * Checks a weighted index picker: the weights add up to a total, each index is drawn in proportion
 * to its weight, and an empty list gives index 0.
 */
#include "game/GeneralAsset/Basics/BiasedRandom.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/Random.h"

namespace {

TEST(BiasedRandom, SumsTheWeights) {
    BiasedRandom r{0.5f, 2.0f, 1.5f};
    EXPECT_FLOAT_EQ(r.max, 4.0f);
    EXPECT_EQ(r.list.size(), 3u);
}

TEST(BiasedRandom, ZeroWeightIsNeverPickedButForAnExactZeroDraw) {
    engine::Random random(3);
    BiasedRandom r{0.0f, 1.0f};
    // Index 0 has no share of the total, so a single draw landing there stops the test.
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(r.GetRandomIndex(random), 1);
}

TEST(BiasedRandom, PicksInProportionToTheWeights) {
    engine::Random random(11);
    BiasedRandom r{1.0f, 3.0f, 0.0f, 4.0f};
    std::array<int, 4> counts{};
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) ++counts[size_t(r.GetRandomIndex(random))];
    // Expected 1/8, 3/8, 0, 4/8; 1 % of the draws is far beyond sampling noise here (~0.25 %).
    EXPECT_NEAR(counts[0] / double(draws), 0.125, 0.01);
    EXPECT_NEAR(counts[1] / double(draws), 0.375, 0.01);
    // Exact, unlike its neighbours: a zero weight between two positive ones must not get even one
    // draw.
    EXPECT_EQ(counts[2], 0);
    EXPECT_NEAR(counts[3] / double(draws), 0.5, 0.01);
}

TEST(BiasedRandom, NoWeightsGiveIndexZero) {
    engine::Random random(1);
    EXPECT_EQ(BiasedRandom(std::vector<float>{}).GetRandomIndex(random), 0);
}

}  // namespace
