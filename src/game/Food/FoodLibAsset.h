#pragma once
// Foods in the asset library (Lib::food()): each entry of the manifest's "food" list is a food
// kind file (docs/food-format.md) made into a prepared, inactive template kept across scene
// loads. Include this header wherever Lib::food() is used.
#include "engine/core/Object.h"
#include "game/Food/Food.h"
#include "game/Lib/LibAssetLoader.h"

template <>
struct LibAssetLoader<Food> {
    using Handle = engine::Ref<Food>;
    static Handle Load(const LibEntry& entry, Lib& lib);
};
