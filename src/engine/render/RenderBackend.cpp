/*
 * Returns at the first sheet that has the id, so a global value shows through only when the block,
 * the material and its shader's defaults all lack it.
 */
#include "engine/render/RenderBackend.h"

#include "engine/render/Material.h"
#include "engine/render/PropertySheet.h"
#include "engine/render/Shader.h"

namespace engine {

const PropertyValue* DrawCall::Resolve(int id, const PropertySheet* globals) const {
    if (block)
        if (const PropertyValue* v = block->Find(id)) return v;
    if (material) {
        if (const PropertyValue* v = material->properties().Find(id)) return v;
        if (const PropertyValue* v = material->shader().defaults().Find(id)) return v;
    }
    return globals ? globals->Find(id) : nullptr;
}

}  // namespace engine
