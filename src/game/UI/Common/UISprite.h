#pragma once
// The interface's pictures by id from the asset library's icon list ("Panel", "Button_Red",
// "Star" ...), ready for canvas images: their textures are clamped at the edges, so a sliced
// panel or a scaled icon never samples the opposite edge. nullptr (with the library's error)
// for an unknown id or without a library.
#include <memory>
#include <string_view>

#include "engine/ui/Sprite.h"

std::shared_ptr<engine::Sprite> UISprite(std::string_view id);
