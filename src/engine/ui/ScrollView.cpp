/*
 * Builds the root, viewport and content objects and wires them to one ScrollRect. The `vertical`
 * flag picks the layout group, the content's anchors, the fitted axis and the scrolling axis, and
 * these have to agree. The returned pointers let the caller add rows and adjust the parts.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollView CreateScrollView(const std::string& name, GameObject* parent, bool vertical) {
    ScrollView view;
    view.root = CreateUIObject(name, parent);

    GameObject* viewport = CreateUIObject("Viewport", view.root);
    view.viewport = &RectOf(*viewport);
    view.viewport->StretchToParent();
    viewport->AddComponent<RectMask2D>();
    // Fully transparent, but it catches rays: a drag between the rows still scrolls.
    viewport->AddComponent<Image>()->color = {1, 1, 1, 0};

    GameObject* content = CreateUIObject("Content", viewport);
    view.content = &RectOf(*content);
    if (vertical) {
        // Spans the viewport's width and hangs from its top edge. The pivot at the top makes added
        // height extend downward, so the first row stays in place.
        view.content->anchorMin = {0, 1};
        view.content->anchorMax = {1, 1};
        view.content->pivot = {0.5f, 1};
        view.content->sizeDelta = {0, 0};
        auto* layout = content->AddComponent<VerticalLayoutGroup>();
        // Rows don't get a forced share of spare height.
        layout->childForceExpandHeight = false;
        view.layout = layout;
    } else {
        // The same on the other axis: full height, growing to the right from the left edge.
        view.content->anchorMin = {0, 0};
        view.content->anchorMax = {0, 1};
        view.content->pivot = {0, 0.5f};
        view.content->sizeDelta = {0, 0};
        auto* layout = content->AddComponent<HorizontalLayoutGroup>();
        layout->childForceExpandWidth = false;
        view.layout = layout;
    }
    auto* fitter = content->AddComponent<ContentSizeFitter>();
    // Only the scrolling axis is fitted; the other size comes from the anchors.
    fitter->fitVertical = vertical;
    fitter->fitHorizontal = !vertical;

    view.scrollRect = view.root->AddComponent<ScrollRect>();
    view.scrollRect->content = view.content;
    view.scrollRect->viewport = view.viewport;
    view.scrollRect->horizontal = !vertical;
    view.scrollRect->vertical = vertical;
    return view;
}

}  // namespace engine
