#pragma once
// A ready-made scroll view: a rectangle whose content scrolls inside a clipping viewport.
//
//   root      ScrollRect (+ the caller's background, if any)
//   Viewport  stretched over the root, RectMask2D, a transparent Image that catches the drags
//   Content   anchored to the viewport's top edge, full width; a VerticalLayoutGroup (or a
//             HorizontalLayoutGroup) stacks the rows and a ContentSizeFitter grows it with them
//
// Rows go under `content`. The root's size is the caller's (sizeDelta, anchors).
#include <string>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GameObject;
class RectTransform;
class ScrollRect;

struct ScrollView {
    GameObject* root = nullptr;
    ScrollRect* scrollRect = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    HorizontalOrVerticalLayoutGroup* layout = nullptr;
};

// Vertical lists scroll up and down, horizontal ones sideways.
ScrollView CreateScrollView(const std::string& name, GameObject* parent, bool vertical = true);

}  // namespace engine
