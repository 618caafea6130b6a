#pragma once
// Watches the screen's shape and tells registered listeners when it turns between landscape
// and portrait. Each frame: Portrait when the screen is narrower than tall, else Landscape; on a
// change every listener is called in order of registration (listeners whose component has been
// destroyed are dropped). The state starts at None, so the first frame always notifies; the
// options' screen-fit refresh sets it back to None to have everyone told again.
// One in the scene, found on first use. The screen is the World's render screen (Graphics).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/GeneralAsset/Display/IOrientationListener.h"
#include "game/GeneralAsset/Display/OrientationType.h"

class Orientation : public engine::Component {
public:
    using Type = OrientationType;

    static Orientation* instance();

    // The last reported type (per World; None until the first frame).
    static Type currentType();
    static void SetCurrentType(Type type);
    static bool isVertical() { return currentType() == Type::Portrait; }
    static bool isHorizontal() { return currentType() == Type::Landscape; }
    // Screen width / height.
    static float GetRatio();
    // The type a screen of that size has.
    static Type TypeOf(int width, int height) { return width < height ? Type::Portrait : Type::Landscape; }

    // Adds the listener unless it is there already, then calls its Orient(currentType()) at once.
    // A listener that is a component is dropped once it is destroyed; any other stays until
    // Unregister.
    void Register(IOrientationListener* listener);
    void Unregister(IOrientationListener* listener);
    int listenerCount() const { return int(listeners.size()); }

    void Update() override;

private:
    struct Entry {
        IOrientationListener* listener = nullptr;
        engine::Ref<engine::Component> component;  // empty for a listener that is no component
        bool isComponent = false;
    };
    bool IsAlive(const Entry& e) const;
    std::vector<Entry> listeners;
};
