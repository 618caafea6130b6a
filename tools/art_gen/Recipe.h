#pragma once
// A recipe paints one texture from its size and seed. Recipes are registered by texture id
// (the manifest's "id"); the manifest says which file and size each id becomes.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "FoodShape.h"
#include "Image.h"

namespace art {

struct RecipeContext {
    int width = 0, height = 0;
    uint32_t seed = 1;
    // Food outlines read from the food kinds' data, by food id ("Egg", "Pancake", ...).
    const FoodShapes* foods = nullptr;

    // The outline of food `id`: the data's when present, else `fallback`.
    FoodShape Food(const std::string& id, const FoodShape& fallback) const;
};

using Recipe = std::function<Image(const RecipeContext&)>;
using RecipeTable = std::map<std::string, Recipe>;

// Each group of recipes adds itself to the table (one function per source file).
void AddFoodRecipes(RecipeTable& table);
void AddMeatRecipes(RecipeTable& table);
void AddKitchenRecipes(RecipeTable& table);
void AddSceneryRecipes(RecipeTable& table);
void AddSpriteRecipes(RecipeTable& table);

// Every recipe of the game.
RecipeTable AllRecipes();

}  // namespace art
