#include "game/Scripts/PlayAreaFit.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"

namespace {
// Whether every point shows inside the free part of the screen with the view's half height
// `t` (its tangent), the points given in the holder's frame minus the camera's offset.
bool Shows(const std::vector<glm::vec3>& local, glm::vec2 offset, float t, glm::vec2 screen,
           const std::vector<PlayAreaFit::Rect>& hud, float margin) {
    const float aspect = screen.x / screen.y;
    for (const glm::vec3& p : local) {
        const glm::vec3 c(p.x - offset.x, p.y - offset.y, p.z);
        if (c.z <= 0) return false;
        const float vx = 0.5f + 0.5f * c.x / (c.z * t * aspect);
        const float vy = 0.5f + 0.5f * c.y / (c.z * t);
        if (vx < margin || vx > 1 - margin || vy < margin || vy > 1 - margin) return false;
        const glm::vec2 px(vx * screen.x, vy * screen.y);
        for (const PlayAreaFit::Rect& r : hud)
            if (px.x > r.x && px.x < r.z && px.y > r.y && px.y < r.w) return false;
    }
    return true;
}

// The smallest half-height tangent that shows everything from `offset` (10 when none does).
float Narrowest(const std::vector<glm::vec3>& local, glm::vec2 offset, glm::vec2 screen,
                const std::vector<PlayAreaFit::Rect>& hud, float margin) {
    float lo = 0.01f, hi = 2.0f;
    if (!Shows(local, offset, hi, screen, hud, margin)) return 10;
    for (int k = 0; k < 22; ++k) {
        const float mid = 0.5f * (lo + hi);
        (Shows(local, offset, mid, screen, hud, margin) ? hi : lo) = mid;
    }
    return hi;
}
}  // namespace

PlayAreaFit::Fit PlayAreaFit::Solve(const std::vector<glm::vec3>& points, const glm::quat& facing, float distance,
                                    glm::vec2 screen, const std::vector<Rect>& hud, float margin) {
    Fit best;
    if (points.empty() || screen.x <= 0 || screen.y <= 0) return best;
    // In the holder's frame, from the camera at (0, 0, -distance): x right, y up, z ahead.
    std::vector<glm::vec3> local;
    local.reserve(points.size());
    const glm::quat inverse = glm::inverse(facing);
    for (const glm::vec3& p : points) local.push_back(inverse * p + glm::vec3(0, 0, distance));
    // A coarse search over the offset, then a finer one around the best; ties keep the offset
    // nearer the holder's axis.
    float bestT = 1e9f;
    auto tryAt = [&](glm::vec2 o) {
        const float t = Narrowest(local, o, screen, hud, margin);
        if (t < bestT - 1e-5f || (std::fabs(t - bestT) <= 1e-5f && glm::length(o) < glm::length(best.offset))) {
            bestT = t;
            best.offset = o;
        }
    };
    for (float x = -3; x <= 3.001f; x += 0.5f)
        for (float y = -4; y <= 4.001f; y += 0.5f) tryAt({x, y});
    const glm::vec2 coarse = best.offset;
    for (float x = -0.5f; x <= 0.501f; x += 0.125f)
        for (float y = -0.5f; y <= 0.501f; y += 0.125f) tryAt(coarse + glm::vec2(x, y));
    best.fieldOfView = glm::degrees(2 * std::atan(bestT));
    return best;
}

void PlayAreaFit::Update() {
    engine::Camera* camera = cam.get();
    if (!camera || !camera->isActiveAndEnabled()) return;
    const engine::Graphics& g = engine::Graphics::Of(world());
    const glm::vec2 screen(float(g.screenWidth()), float(g.screenHeight()));
    engine::Transform* holder = camera->transform().parent();
    const glm::quat facing = holder ? holder->rotation() : glm::quat(1, 0, 0, 0);
    std::vector<Rect> covered = hud ? hud(screen) : std::vector<Rect>{};
    if (screen != lastScreen || facing != lastFacing || covered != lastHud) {
        lastScreen = screen;
        lastFacing = facing;
        lastHud = covered;
        fit = Solve(points, facing, distance, screen, covered, margin);
    }
    camera->fieldOfView = fit.fieldOfView;
    camera->transform().SetLocalPosition(glm::vec3(fit.offset, -distance));
}
