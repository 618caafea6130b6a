/*
 * Resolves a food's outline, using the fallback when there is no data or no entry, and fills one
 * table group by group.
 */
#include "Recipe.h"

namespace art {

FoodShape RecipeContext::Food(const std::string& id, const FoodShape& fallback) const {
    if (!foods) return fallback;
    auto it = foods->find(id);
    return it == foods->end() ? fallback : it->second;
}

RecipeTable AllRecipes() {
    RecipeTable table;
    AddFoodRecipes(table);
    AddMeatRecipes(table);
    AddKitchenRecipes(table);
    AddSceneryRecipes(table);
    AddSpriteRecipes(table);
    return table;
}

}  // namespace art
