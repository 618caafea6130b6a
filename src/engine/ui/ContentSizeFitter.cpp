/*
 * Copies the preferred sizes read from the object's layout into its rectangle, leaving an axis
 * alone when its flag is off.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayout() {
    LayoutSizes s = ReadLayoutSizes(gameObject());
    RectTransform& r = RectOf(gameObject());
    if (fitHorizontal) r.SetSizeWithCurrentAnchors(0, s.preferredW);
    if (fitVertical) r.SetSizeWithCurrentAnchors(1, s.preferredH);
}

}  // namespace engine
