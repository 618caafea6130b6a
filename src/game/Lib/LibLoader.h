#pragma once
// The scene's holder of the asset library: the scene that needs assets by name carries one,
// with `lib` set by whoever builds the scene (for the game, from assets/lib.json).
#include <memory>

#include "engine/core/Component.h"

class Lib;

class LibLoader : public engine::Component {
public:
    // The library this scene supplies (shared with Lib::instance once taken).
    std::shared_ptr<Lib> lib;

    // The scene's loader (SceneServices); nullptr when the scene has none.
    static LibLoader* instance();
};
