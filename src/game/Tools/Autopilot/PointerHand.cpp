#include "game/Tools/Autopilot/PointerHand.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"
#include "game/GeneralScripts/CanvasTouchDetector.h"
#include "game/Scripts/ControlLookup.h"
#include "game/Services/Instance.h"

namespace {
// The part of the screen the hand drags in, viewport units: clear of the edges, where a finger
// would slip off.
constexpr float kMinX = 0.04f, kMaxX = 0.96f, kMinY = 0.08f, kMaxY = 0.92f;
constexpr float kTapSeconds = 0.1f;
}  // namespace

glm::vec2 PointerHand::Screen() const { return engine::Input::Current().screenSize(); }

bool PointerHand::PlanePoint(glm::vec2 screen, glm::vec3& world) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    engine::Ray ray = cam->ScreenPointToRay(glm::vec3(screen, 0));
    if (std::fabs(ray.direction.y) <= 1e-6f) return false;
    float distance = (0.0f - ray.origin.y) / ray.direction.y;
    if (distance <= 0) return false;
    world = ray.GetPoint(distance);
    return true;
}

bool PointerHand::ScreenPoint(const glm::vec3& world, glm::vec2& screen) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    glm::vec3 s = cam->WorldToScreenPoint(world);
    if (s.z <= 0) return false;
    screen = glm::vec2(s);
    return true;
}

bool PointerHand::InsideFreeArea(glm::vec2 screen, bool toTheEdge) const {
    const glm::vec2 size = Screen();
    const glm::vec2 v = screen / glm::max(size, glm::vec2(1));
    if (toTheEdge) return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
    return v.x >= kMinX && v.x <= kMaxX && v.y >= kMinY && v.y <= kMaxY;
}

glm::vec2 PointerHand::FreeSpot(glm::vec2 viewport) const {
    const glm::vec2 size = Screen();
    auto* ui = engine::World::Current().registry.Find<engine::UISystem>();
    const CanvasTouchDetector* detector = OptionalInstance(&SceneServices::touchDetector);
    auto taken = [&](glm::vec2 screen) {
        if (!ui) return false;
        engine::Graphic* hit = ui->Raycast(screen);
        return hit && !(detector && hit->transform().IsChildOf(detector->transform()));
    };
    // Spots are taken a little inside the area the hand drags in, so that a hold is never
    // counted as off it.
    const glm::vec2 lo(kMinX + 0.01f, kMinY + 0.01f), hi(kMaxX - 0.01f, kMaxY - 0.01f);
    viewport = glm::clamp(viewport, lo, hi);
    // The wanted spot, else the nearest free one on rings around it.
    for (int ring = 0; ring < 8; ++ring) {
        const int steps = ring == 0 ? 1 : 8 * ring;
        for (int k = 0; k < steps; ++k) {
            const float a = 6.2831853f * float(k) / float(steps);
            glm::vec2 v = viewport + float(ring) * 0.04f * glm::vec2(std::cos(a), std::sin(a));
            v = glm::clamp(v, lo, hi);
            if (!taken(v * size)) return v * size;
        }
    }
    return viewport * size;
}

bool PointerHand::Drag(const glm::vec3& world, bool toTheEdge) {
    if (Busy()) return false;
    if (!down) {
        position = FreeSpot({0.5f, 0.45f});
        down = true;
        return false;
    }
    glm::vec3 at;
    glm::vec2 next;
    if (!PlanePoint(position, at) || !ScreenPoint(at + glm::vec3(world.x, 0, world.z), next)) return false;
    if (InsideFreeArea(next, toTheEdge)) {
        position = next;
        return true;
    }
    // Off the free area: let go and take a new hold across the screen from where the drag goes.
    const glm::vec2 size = Screen();
    glm::vec2 away = (next - position) / glm::max(size, glm::vec2(1));
    glm::vec2 spot = glm::vec2(0.5f, 0.5f);
    if (glm::length(away) > 1e-6f) spot -= glm::normalize(away) * glm::vec2(0.3f, 0.25f);
    regripAt = FreeSpot(spot);
    regripFrames = 2;
    down = false;
    prepared = false;
    return false;
}

bool PointerHand::Prepare(const glm::vec3& direction, float distance) {
    if (Busy()) return false;
    glm::vec3 d(direction.x, 0, direction.z);
    if (glm::length(d) < 1e-6f) return down;
    d = glm::normalize(d) * distance;
    glm::vec3 at;
    glm::vec2 end, now = position;
    if (down && PlanePoint(now, at) && ScreenPoint(at + d, end) && InsideFreeArea(end)) return true;
    // A hold just taken for this drag is the best there is, even when the drag will not fit.
    if (down && prepared) {
        prepared = false;
        return true;
    }
    // A hold from which the whole drag stays on the screen: start as far back as it needs.
    const glm::vec2 size = Screen();
    glm::vec3 centre;
    glm::vec2 centreEnd;
    glm::vec2 spot(0.5f, 0.45f);
    if (PlanePoint(glm::vec2(0.5f, 0.45f) * size, centre) && ScreenPoint(centre + d, centreEnd)) {
        const glm::vec2 span = (centreEnd - glm::vec2(0.5f, 0.45f) * size) / glm::max(size, glm::vec2(1));
        spot = glm::vec2(0.5f, 0.45f) - span * 0.5f;
    }
    regripAt = FreeSpot(spot);
    regripFrames = down ? 2 : 1;
    down = false;
    prepared = true;
    return false;
}

void PointerHand::Release() {
    if (tapFrames > 0) return;
    down = false;
    regripFrames = 0;
    prepared = false;
}

void PointerHand::TapAt(glm::vec2 screen) {
    // A pointer still down lets go first, so that the jump to the control drags nothing.
    tapPending = down;
    down = false;
    tapAt = screen;
    const float dt = std::max(engine::World::Current().time.unscaledDeltaTime, 1e-3f);
    // Pressed for the tap's length, then one frame released.
    tapFrames = std::max(1, int(std::ceil(kTapSeconds / dt - 1e-4f))) + 1;
    regripFrames = 0;
}

bool PointerHand::TapControl(const std::string& path, std::string& why) {
    glm::vec2 screen;
    if (!ControlLookup::TapPoint(path, screen, why)) return false;
    TapAt(screen);
    return true;
}

namespace {
PointerHand::Output& CurrentOutput() {
    static PointerHand::Output output;
    return output;
}
}  // namespace

void PointerHand::Apply() {
    if (regripFrames > 0) {
        // Frame 2: let go; frame 1: press at the new spot.
        if (--regripFrames == 0) {
            position = regripAt;
            down = true;
        } else {
            down = false;
        }
    } else if (tapPending) {
        tapPending = false;
    } else if (tapFrames > 0) {
        // Pressed at the control until the last frame of the tap, which lets go.
        position = tapAt;
        down = --tapFrames > 0;
    }
    if (!human.enabled || tapFrames > 0 || tapPending) {
        // Taps land where they are aimed, as a person's careful tap does.
        actual = position;
        pressed = down;
        Write(position, down);
        return;
    }
    const float dt = std::max(engine::World::Current().time.unscaledDeltaTime, 1e-4f);
    const float width = Screen().x;
    if (actual.x < 0) actual = position;
    // The error wanders smoothly: every `noiseTime` it heads for a new aim error drawn from
    // the normal spread, easing there (a hand's slow unsteadiness, not a tremor).
    std::normal_distribution<float> normal(0, 1);
    const float sigma = human.noise * width, span = std::max(human.noiseTime, 1e-3f);
    noiseClock += dt;
    if (noiseClock >= span || noiseClock <= dt) {
        noiseClock = std::fmod(noiseClock, span);
        errorFrom = errorTo;
        errorTo = sigma * glm::vec2(normal(random), normal(random));
    }
    const float f = 0.5f - 0.5f * std::cos(3.14159265f * std::min(noiseClock / span, 1.0f));
    error = errorFrom + (errorTo - errorFrom) * f;
    const glm::vec2 target = position + error;
    const float step = human.maxSpeed * width * dt;
    const glm::vec2 to = target - actual;
    actual = glm::length(to) <= step ? target : actual + to * (step / glm::length(to));
    // A press waits until the finger has come to where it was meant to go down.
    if (!down) pressed = false;
    else if (!pressed) pressed = glm::length(target - actual) < 1.0f;
    Write(actual, pressed);
}

void PointerHand::Write(glm::vec2 at, bool press) {
    if (Output& output = CurrentOutput()) {
        output(at, press);
        return;
    }
    engine::Input& input = engine::Input::Current();
    input.SetMousePosition(at);
    input.SetMouseButton(0, press);
}

void PointerHand::SetHuman(const HumanLimits& limits) {
    human = limits;
    random.seed(limits.seed);
    actual = glm::vec2(-1);
    error = errorFrom = errorTo = glm::vec2(0);
    noiseClock = 0;
}

void PointerHand::SetOutput(Output output) { CurrentOutput() = std::move(output); }
