#pragma once
// Layout components. Every frame, before pointer events and before drawing, the UI runs
//   1. CalculateLayoutInputs() on every ILayoutElement, children before parents, and then
//   2. SetLayout() on every ILayoutController, parents before children,
// over the active, enabled components of every canvas; then it applies the rectangles.
namespace engine {

struct ILayoutElement {
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputs() {}
    virtual float minWidth() const { return 0; }
    virtual float preferredWidth() const { return 0; }
    virtual float flexibleWidth() const { return -1; }  // -1: not set
    virtual float minHeight() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

struct ILayoutController {
    virtual ~ILayoutController() = default;
    virtual void SetLayout() = 0;
};

// Elements with this are left out of their parent's layout group.
struct ILayoutIgnorer {
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
