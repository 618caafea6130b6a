#ifdef __EMSCRIPTEN__
#include "engine/storage/BrowserStorage.h"

#include <emscripten.h>

namespace engine::BrowserStorage {

// The page (index.html) sets Module.tosspanStorage = {locked, persistent, sync()} before main.
bool HoldsLock() {
    return EM_ASM_INT({ return Module.tosspanStorage && Module.tosspanStorage.locked ? 1 : 0; }) != 0;
}

bool KeepsData() {
    return EM_ASM_INT({ return Module.tosspanStorage && Module.tosspanStorage.persistent ? 1 : 0; }) != 0;
}

void Sync() {
    EM_ASM({
        if (Module.tosspanStorage && Module.tosspanStorage.sync) Module.tosspanStorage.sync();
    });
}

}  // namespace engine::BrowserStorage
#endif
