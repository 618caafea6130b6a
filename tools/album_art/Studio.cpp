#include "Studio.h"

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "game/Background/Background.h"
#include "game/FlyingPan/FryingPan.h"
#include "game/Food/Deformable.h"
#include "game/Food/Food.h"
#include "game/Food/Sizzle.h"
#include "game/Game/Game.h"
#include "game/Scripts/Cam.h"
#include "game/Scripts/Dish.h"
#include "game/Scripts/PlayerCamera.h"
#include "game/Scripts/Stage.h"
#include "game/SL/lstring.h"

namespace album_art {

namespace {

constexpr int kSupersample = 2;
constexpr int kDrawWidth = kPictureWidth * kSupersample, kDrawHeight = kPictureHeight * kSupersample;

engine::GlContext*& Context() {
    static engine::GlContext* context = nullptr;
    return context;
}

std::string MakeFolder() {
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                ("tosspan-album-art-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path.string();
}

// The backdrop's layers far to near as the scene builds them (MainWorld): distance along the
// view and the view slope (height / distance) of their bottom edge. The game's view sees the
// table's far edge at the slope kGameEdgeSlope.
constexpr float kLayerDistance[] = {90, 85, 80, 75};
constexpr float kLayerBottom[] = {0.0f, 0.04f, 0.035f, 0.033f};
const glm::vec3 kTableFarEdge(0, -2.0f, 4.45f);

engine::Texture2D* LayerPicture(engine::GameObject& layer) {
    auto* renderer = layer.GetComponent<engine::MeshRenderer>();
    auto material = renderer ? renderer->sharedMaterial() : nullptr;
    return material ? dynamic_cast<engine::Texture2D*>(material->mainTexture().get()) : nullptr;
}

float SlopeOf(glm::vec3 point, glm::vec3 eye, glm::quat facing) {
    const glm::vec3 d = point - eye;
    return glm::dot(d, facing * glm::vec3(0, 1, 0)) / glm::dot(d, facing * glm::vec3(0, 0, 1));
}

}  // namespace

bool OpenStudio(std::string& error) {
    if (Context()) return true;
    // Kept until the process ends: tearing a Mesa context down unloads its driver with
    // allocations still out.
    std::unique_ptr<engine::GlContext> made = engine::GlContext::CreateOffscreen(kDrawWidth, kDrawHeight, &error);
    if (!made) return false;
    Context() = made.release();
    return true;
}

Set::Set() : folder(MakeFolder()) {
    engine::WorldOptions options;
    options.seed = 1;
    options.dataDir = folder;
    worldPtr = std::make_unique<engine::World>(options);
    engine::World& w = *worldPtr;
    // The set has no interface and no music: what the scene says about their absence is
    // expected. Anything else worth a warning is told.
    w.logger.SetSink([](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Info) return;
        for (std::string_view expected : {"UI_Game not found.", "UI_Flip not found.", "BGM not initialized!"})
            if (text == expected) return;
        std::fprintf(stderr, "album_art: %.*s\n", int(text.size()), text.data());
    });
    engine::Input::Current().SetScreen(glm::vec2(kDrawWidth, kDrawHeight), 96);
    std::string error;
    if (!engine::GlRenderBackend::Install(w, kDrawWidth, kDrawHeight, &error))
        throw std::runtime_error("no renderer: " + error);
    // Only the photographs are drawn.
    engine::Graphics::Of(w).renderEveryFrame = false;
    // The game camera draws at the picture's own size (not the game's blocky 240 pixels).
    PlayerCamera::SetSize(kDrawHeight);

    w.objects.BeginConstruction();
    MainWorld::Options scene;
    // The view is aimed by hand (Aim), not by the screen's shape.
    scene.zoom = false;
    this->scene = MainWorld::Build(scene);
    w.objects.EndConstruction();
    this->scene.camera->fieldOfView = 8;
    Frames(1);
    this->scene.pan->Enter();
}

Set::~Set() {
    worldPtr->objects.DestroyAll();
    worldPtr->registry.Clear();
    worldPtr.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void Set::Frames(int count) {
    for (int i = 0; i < count; ++i) worldPtr->Step(1.0 / 60.0);
}

void Set::StartStage(const std::vector<std::string>& kinds) {
    std::vector<Stage::Entry> entries;
    for (const std::string& kind : kinds) entries.push_back(Stage::Entry{kind, 1, std::nullopt});
    stage = Stage::Make("album", lstring("Album"), std::move(entries));
    scene.game->StartGame(stage.get());
    for (int i = 0; i < 600 && (scene.game->IsRunning("CR_StartGame") || scene.game->currentFoodStatus.empty()); ++i)
        Frames(1);
    // Down onto the pan and still; the flames up and the oil spread.
    Seconds(2.5);
}

std::vector<Food*> Set::Foods() const {
    std::vector<Food*> foods;
    for (const FoodStatus& s : scene.game->currentFoodStatus)
        if (Food* f = s.food.get()) foods.push_back(f);
    return foods;
}

Food* Set::Pose(size_t index, glm::vec3 position, glm::vec3 eulerDegrees) {
    std::vector<Food*> foods = Foods();
    if (index >= foods.size()) throw std::runtime_error("no food " + std::to_string(index) + " to pose");
    Food* food = foods[index];
    food->StopAllRoutines();
    if (Sizzle* sizzle = food->sizzle.get()) sizzle->gameObject().SetActive(false);
    food->transform().SetPosition(position);
    const glm::quat turn = engine::Quat::AngleAxis(eulerDegrees.y, glm::vec3(0, 1, 0)) *
                           engine::Quat::AngleAxis(eulerDegrees.x, glm::vec3(1, 0, 0)) *
                           engine::Quat::AngleAxis(eulerDegrees.z, glm::vec3(0, 0, 1));
    food->transform().SetRotation(turn * food->transform().rotation());
    return food;
}

Food* Set::PoseFacing(size_t index, glm::vec3 position, float tiltDegrees, float rollDegrees) {
    Food* food = Pose(index, position);
    const engine::Transform& eye = scene.camera->transform();
    const glm::vec3 back = -eye.forward();
    const float roll = glm::radians(rollDegrees);
    // The axis the face tips about lies in the picture, across the direction it tips toward.
    const glm::vec3 toward = std::sin(roll) * eye.right() + std::cos(roll) * eye.up();
    const glm::vec3 axis = glm::normalize(glm::cross(back, toward));
    const glm::vec3 normal = engine::Quat::AngleAxis(tiltDegrees, axis) * back;
    food->transform().SetRotation(engine::Quat::FromToRotation(glm::vec3(0, 1, 0), normal));
    return food;
}

void Set::Cook(size_t index, const std::function<float(glm::vec3)>& doneness) {
    std::vector<Food*> foods = Foods();
    if (index >= foods.size()) throw std::runtime_error("no food " + std::to_string(index) + " to cook");
    Deformable* d = foods[index]->deformable();
    if (!d || !d->mesh) return;
    for (size_t i = 0; i < d->orgVrts.size() && i < d->cols.size(); ++i) {
        d->cols[i].x = doneness(d->orgVrts[i]);
        d->roundCols[i] = d->cols[i];
    }
    if (size_t(d->mesh->vertexCount()) == d->cols.size()) d->mesh->SetColors(d->cols);
    d->RefreshDecorations();
}

void Set::MovePan(glm::vec3 position) { scene.pan->transform().SetPosition(position); }

void Set::BringDish(float fraction) {
    Dish* dish = scene.dish;
    dish->Bring();
    dish->StopAllRoutines();
    dish->transform().SetPosition(dish->dishWaitPos + (dish->dishPos - dish->dishWaitPos) * std::clamp(fraction, 0.0f, 1.0f));
}

void Set::Aim(glm::vec3 centre, float fieldOfView) {
    scene.cam->transform().SetPosition(centre);
    scene.camera->fieldOfView = fieldOfView;
}

void Set::Tilt(float degrees) {
    scene.cam->transform().SetLocalRotation(engine::Quat::AngleAxis(degrees, glm::vec3(1, 0, 0)));
}

glm::vec2 Set::ToPicture(glm::vec3 world) const {
    const glm::vec3 v = scene.camera->WorldToViewportPoint(world);
    return {v.x * float(kPictureWidth), (1 - v.y) * float(kPictureHeight)};
}

float Set::PixelsPerUnitAt(glm::vec3 world) const {
    const glm::vec3 right = scene.camera->transform().right();
    return glm::length(ToPicture(world + right) - ToPicture(world));
}

void Set::PlaceBackdrop() {
    // The layers keep to the table's far edge as in the game's view, whatever the camera does.
    const glm::quat gameFacing = engine::Quat::AngleAxis(Cam::normalTilt, glm::vec3(1, 0, 0));
    const glm::vec3 gameEye = gameFacing * glm::vec3(0, 0, -40);
    const glm::quat facing = scene.camera->transform().rotation();
    const glm::vec3 eye = scene.camera->transform().position();
    const float shift = SlopeOf(kTableFarEdge, eye, facing) - SlopeOf(kTableFarEdge, gameEye, gameFacing);
    engine::Transform& root = scene.background->transform();
    for (int i = 0; i < root.childCount() && i < int(std::size(kLayerDistance)); ++i) {
        engine::Transform* layer = root.GetChild(i);
        const float d = kLayerDistance[i];
        layer->SetPosition(eye + facing * glm::vec3(0, (kLayerBottom[i] + shift) * d, d));
        layer->SetRotation(facing);
        // A narrow view sees a single cloud as a band: the sky may be drawn smaller.
        if (i == 0) layer->SetLocalScale(glm::vec3(skyScale, skyScale, 1));
    }
    // Every layer stops short of its picture's top row: the pictures tile, and filtering there
    // would wrap round to the opaque bottom row and draw a faint line across the sky.
    if (!layersTrimmed) {
        layersTrimmed = true;
        for (int i = 0; i < root.childCount(); ++i) {
            engine::GameObject& layer = root.GetChild(i)->gameObject();
            auto* filter = layer.GetComponent<engine::MeshFilter>();
            engine::Texture2D* picture = LayerPicture(layer);
            if (!filter || !filter->sharedMesh() || !picture) continue;
            std::vector<glm::vec2> uv = filter->sharedMesh()->uv();
            const float limit = 1 - 1.5f / float(picture->height());
            for (glm::vec2& t : uv) t.y = std::min(t.y, limit);
            filter->sharedMesh()->SetUVs(std::move(uv));
        }
    }
    // Above the sky's picture (views tilted up from the game's see past it) the clear colour
    // carries on the colour of its top row.
    if (root.childCount() == 0) return;
    if (engine::Texture2D* sky = LayerPicture(root.GetChild(0)->gameObject())) {
        glm::vec4 top(0);
        for (int x = 0; x < sky->width(); ++x) top += sky->GetPixel(x, sky->height() - 1);
        scene.camera->backgroundColor = glm::vec4(glm::vec3(top) / float(sky->width()), 1);
    }
}

ui_art::Canvas Set::Shoot() {
    if (scene.background->gameObject().activeSelf()) PlaceBackdrop();
    engine::Graphics& graphics = engine::Graphics::Of(*worldPtr);
    graphics.RenderFrame();
    engine::Texture2D shot(kDrawWidth, kDrawHeight);
    std::string error;
    if (!graphics.ReadPixels(nullptr, shot, &error)) throw std::runtime_error("cannot read the picture: " + error);
    ui_art::Canvas picture(kPictureWidth, kPictureHeight);
    const auto& pixels = shot.GetPixels32();
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x) {
            glm::vec4 sum(0);
            for (int dy = 0; dy < kSupersample; ++dy)
                for (int dx = 0; dx < kSupersample; ++dx) {
                    // The texture's rows run from the bottom up; the canvas's from the top down.
                    const int sx = x * kSupersample + dx, sy = kDrawHeight - 1 - (y * kSupersample + dy);
                    sum += engine::ToColor(pixels[size_t(sy) * size_t(kDrawWidth) + size_t(sx)]);
                }
            glm::vec4 c = sum / float(kSupersample * kSupersample);
            c.w = 1;
            picture.Set(x, y, c);
        }
    return picture;
}

ui_art::Canvas Set::Photo() {
    // One frame so that what was posed settles into its shadows and meshes.
    return Shoot();
}

ui_art::Canvas Set::ForegroundPhoto() {
    engine::GameObject& backdrop = scene.background->gameObject();
    const glm::vec4 sky = scene.camera->backgroundColor;
    backdrop.SetActive(false);
    // Drawn over black and over white: where the two differ the sky shows through, and by how
    // much tells the coverage (the table's anti-aliased edge included).
    scene.camera->backgroundColor = {0, 0, 0, 1};
    ui_art::Canvas overBlack = Shoot();
    scene.camera->backgroundColor = {1, 1, 1, 1};
    ui_art::Canvas overWhite = Shoot();
    backdrop.SetActive(true);
    scene.camera->backgroundColor = sky;
    ui_art::Canvas layer(kPictureWidth, kPictureHeight);
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x) {
            const glm::vec3 b = glm::vec3(overBlack.Get(x, y)), w = glm::vec3(overWhite.Get(x, y));
            const float alpha = std::clamp(1 - (w - b).x * 0.3f - (w - b).y * 0.4f - (w - b).z * 0.3f, 0.0f, 1.0f);
            if (alpha <= 0.5f / 255) continue;
            layer.Set(x, y, glm::vec4(glm::clamp(b / alpha, 0.0f, 1.0f), alpha));
        }
    return layer;
}

}  // namespace album_art
