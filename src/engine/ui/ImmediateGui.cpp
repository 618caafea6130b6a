#include "engine/ui/ImmediateGui.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

// Latin-1, general punctuation, arrows (the console's run button is "⇒"), CJK punctuation and
// kana, full-width forms. Kanji would make the atlas tens of megabytes; messages here are
// developer text.
const ImWchar kGlyphRanges[] = {
    0x0020, 0x00FF, 0x2000, 0x206F, 0x2190, 0x21FF, 0x3000, 0x30FF, 0xFF00, 0xFFEF, 0,
};

// The largest raster size: a font beyond it is drawn scaled up (an 8K screen's console).
constexpr int kMaxFontPixels = 96;

bool Held(const Input& in, KeyCode key) { return in.GetKey(key) || in.GetKeyDown(key); }

}  // namespace

ImmediateGui::ImmediateGui(World& w) : world(w), fontFiles(DefaultFontFiles()) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    imgui = ImGui::CreateContext();
    ImGui::SetCurrentContext(imgui);
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the interface goes to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.KeyMap[ImGuiKey_Tab] = int(KeyCode::Tab);
    io.KeyMap[ImGuiKey_LeftArrow] = int(KeyCode::LeftArrow);
    io.KeyMap[ImGuiKey_RightArrow] = int(KeyCode::RightArrow);
    io.KeyMap[ImGuiKey_UpArrow] = int(KeyCode::UpArrow);
    io.KeyMap[ImGuiKey_DownArrow] = int(KeyCode::DownArrow);
    io.KeyMap[ImGuiKey_Home] = int(KeyCode::Home);
    io.KeyMap[ImGuiKey_End] = int(KeyCode::End);
    io.KeyMap[ImGuiKey_Delete] = int(KeyCode::Delete);
    io.KeyMap[ImGuiKey_Backspace] = int(KeyCode::Backspace);
    io.KeyMap[ImGuiKey_Space] = int(KeyCode::Space);
    io.KeyMap[ImGuiKey_Enter] = int(KeyCode::Return);
    io.KeyMap[ImGuiKey_Escape] = int(KeyCode::Escape);
    io.KeyMap[ImGuiKey_A] = int(KeyCode::A);
    io.KeyMap[ImGuiKey_C] = int(KeyCode::C);
    io.KeyMap[ImGuiKey_V] = int(KeyCode::V);
    io.KeyMap[ImGuiKey_X] = int(KeyCode::X);
    io.KeyMap[ImGuiKey_Y] = int(KeyCode::Y);
    io.KeyMap[ImGuiKey_Z] = int(KeyCode::Z);
    static_assert(int(KeyCode::Count) <= 512, "ImGui keeps 512 key states");
    ImGui::SetCurrentContext(previous);
    hook = world.AddHook(FramePhase::AfterUpdate, [this] { Frame(); });
}

ImmediateGui::~ImmediateGui() {
    world.RemoveHook(hook);
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::DestroyContext(imgui);
    ImGui::SetCurrentContext(previous == imgui ? nullptr : previous);
}

ImmediateGui& ImmediateGui::Of(World& w) { return w.registry.Get<ImmediateGui>(); }
ImmediateGui& ImmediateGui::Current() { return Of(World::Current()); }

int ImmediateGui::AddWindow(std::function<void()> draw, std::function<bool()> shown) {
    int id = nextWindowId++;
    windows.push_back({id, std::move(draw), std::move(shown)});
    return id;
}

void ImmediateGui::RemoveWindow(int id) {
    std::erase_if(windows, [id](const Window& w) { return w.id == id; });
}

void ImmediateGui::SetScale(float value) {
    if (std::isfinite(value)) pixelsPerUnit = std::clamp(value, 0.25f, 16.0f);
}

std::vector<std::string> ImmediateGui::DefaultFontFiles() {
    return {
        "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
        // The game's own face: the one the browser build ships.
        "/usr/share/fonts/opentype/mplus/Mplus2-Medium.otf",
    };
}

void ImmediateGui::SetFont(std::vector<std::string> files, float sizeUnits) {
    fontFiles = std::move(files);
    if (std::isfinite(sizeUnits) && sizeUnits > 0) fontSizeUnits = sizeUnits;
    builtFontPixels = 0;
    warnedFont = false;
}

void ImmediateGui::NameLastItem(std::string name) {
    if (!inFrame) return;
    const ImVec2 lo = ImGui::GetItemRectMin(), hi = ImGui::GetItemRectMax();
    const float screenHeight = display.y * pixelsPerUnit;
    // ImGui's units, y down, to screen pixels, y up.
    itemsBuilding[std::move(name)] = Rect::MinMax({lo.x * pixelsPerUnit, screenHeight - hi.y * pixelsPerUnit},
                                                  {hi.x * pixelsPerUnit, screenHeight - lo.y * pixelsPerUnit});
}

std::optional<Rect> ImmediateGui::FindItem(std::string_view name) const {
    auto it = items.find(std::string(name));
    if (it == items.end()) return std::nullopt;
    return it->second;
}

ImDrawData* ImmediateGui::drawData() const {
    if (frames == 0 || skipped) return nullptr;
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(imgui);
    ImDrawData* data = ImGui::GetDrawData();
    ImGui::SetCurrentContext(previous);
    return data;
}

void ImmediateGui::RebuildFontIfNeeded() {
    // The atlas is rasterized at the size the font takes on the screen; FontGlobalScale brings
    // it back to interface units, and the draw's framebuffer scale up to pixels again.
    const int pixels = std::clamp(int(std::lround(fontSizeUnits * pixelsPerUnit)), 6, kMaxFontPixels);
    if (pixels == builtFontPixels) return;
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    ImFont* font = nullptr;
    std::string why;
    for (const std::string& file : fontFiles) {
        auto read = ReadFileBytes(file);
        if (!read) {
            why += file + " cannot be read; ";
            continue;
        }
        const std::vector<uint8_t>& bytes = *read;
        if (bytes.size() < 12) {
            why += file + " is no font; ";
            continue;
        }
        // The atlas owns (and frees) the data it is given.
        void* data = ImGui::MemAlloc(bytes.size());
        std::memcpy(data, bytes.data(), bytes.size());
        ImFontConfig config;
        config.OversampleH = 2;
        config.OversampleV = 1;
        font = io.Fonts->AddFontFromMemoryTTF(data, int(bytes.size()), float(pixels), &config, kGlyphRanges);
        if (font && io.Fonts->Build()) break;
        why += file + " could not be rasterized; ";
        io.Fonts->Clear();
        font = nullptr;
    }
    if (!font) {
        if (!warnedFont) Log::Warning("Immediate interface: no font file opened (" + why + "using the built-in font).");
        warnedFont = true;
        ImFontConfig config;
        config.SizePixels = float(pixels);
        io.Fonts->AddFontDefault(&config);
        io.Fonts->Build();
    }
    io.FontGlobalScale = fontSizeUnits / float(pixels);
    builtFontPixels = pixels;
    ++fontGeneration;
}

void ImmediateGui::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    const Input& in = world.registry.Get<Input>();
    const glm::vec2 screen = in.screenSize();
    display = screen / pixelsPerUnit;
    io.DisplaySize = ImVec2(std::max(display.x, 1.0f), std::max(display.y, 1.0f));
    io.DisplayFramebufferScale = ImVec2(pixelsPerUnit, pixelsPerUnit);
    // ImGui's clock is the frame's unscaled time alone, so a replay's interface does what the
    // recorded one did (double clicks, key repeat, the caret).
    io.DeltaTime = std::max(world.time.unscaledDeltaTime, 1e-5f);
    const glm::vec2 pointer = in.pointerPosition();
    io.MousePos = ImVec2(pointer.x / pixelsPerUnit, (screen.y - pointer.y) / pixelsPerUnit);
    // A press and release within one frame still counts as a press for that frame.
    io.MouseDown[0] = in.GetPrimary() || in.GetPrimaryDown();
    io.MouseDown[1] = in.GetMouseButton(1) || in.GetMouseButtonDown(1);
    io.MouseDown[2] = in.GetMouseButton(2) || in.GetMouseButtonDown(2);
    io.MouseWheel = in.scrollDelta();
    for (int key = 1; key < int(KeyCode::Count); ++key) io.KeysDown[key] = Held(in, KeyCode(key));
    io.KeyCtrl = Held(in, KeyCode::LeftControl) || Held(in, KeyCode::RightControl);
    io.KeyShift = Held(in, KeyCode::LeftShift) || Held(in, KeyCode::RightShift);
    io.KeyAlt = false;
    io.KeySuper = false;
    if (!in.inputString().empty()) io.AddInputCharactersUTF8(in.inputString().c_str());
}

void ImmediateGui::Frame() {
    if (inFrame) return;
    const bool anyShown =
        std::any_of(windows.begin(), windows.end(), [](const Window& w) { return !w.shown || w.shown(); });
    if (!anyShown) {
        skipped = true;
        items.clear();
        pointerWanted = false;
        keyboardWanted = false;
        return;
    }
    skipped = false;
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(imgui);
    RebuildFontIfNeeded();
    FeedInput();
    ImGui::NewFrame();
    itemsBuilding.clear();
    inFrame = true;
    // Window functions may add or remove windows: walk a copy of the ids.
    std::vector<int> ids;
    ids.reserve(windows.size());
    for (const Window& w : windows) ids.push_back(w.id);
    for (int id : ids) {
        auto it = std::find_if(windows.begin(), windows.end(), [id](const Window& w) { return w.id == id; });
        if (it == windows.end()) continue;
        if (it->shown && !it->shown()) continue;
        auto draw = it->draw;  // kept alive even if the function removes its window
        draw();
    }
    inFrame = false;
    // As the frame ends (ImGui's own flags are those of its start).
    const ImGuiIO& io = ImGui::GetIO();
    pointerWanted = io.WantCaptureMouse || ImGui::IsWindowHovered(ImGuiHoveredFlags_AnyWindow) || ImGui::IsAnyItemActive();
    keyboardWanted = io.WantTextInput || ImGui::IsAnyItemActive();
    ImGui::Render();
    items.swap(itemsBuilding);
    ++frames;
    ImGui::SetCurrentContext(previous);
}

}  // namespace engine
