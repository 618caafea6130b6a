/*
 * Reads the `libLoader` member of SceneServices, where Lib::instance() gets its library.
 */
#include "game/Lib/LibLoader.h"

#include "game/Services/Instance.h"

LibLoader* LibLoader::instance() { return OptionalInstance(&SceneServices::libLoader); }
