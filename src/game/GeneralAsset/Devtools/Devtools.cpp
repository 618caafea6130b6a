#include "game/GeneralAsset/Devtools/Devtools.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UISystem.h"
#include "game/AutoPlay/AutoPlay.h"
#include "game/GeneralAsset/Devtools/CMD2ARG.h"
#include "game/GeneralAsset/Basics/GameEvents.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Save/TextPattern.h"
#include "game/Services/Instance.h"

namespace {

// From the first slash to the last one, or from the first backslash to the last one; "." stops
// at a line feed, so each line is scrubbed on its own.
const TextPattern& PathPattern() {
    static const TextPattern pattern("(/.*/)|(\\\\.*\\\\)");
    return pattern;
}

// The run button's label, "⇒".
constexpr const char* kRunLabel = "\xE2\x87\x92";

void Tell(const char* key, const std::string& value) {
    if (GameEvents::Listening()) GameEvents::Emit(GameEvent("Devtools").With(key, value));
}

}  // namespace

Devtools* Devtools::instance() { return RequiredInstance(&SceneServices::devtools, "Devtools"); }

void Devtools::Awake() { tempoRecord.assign(tempo.size(), 0.0f); }

void Devtools::OnEnable() {
    // Drawn only while open or counting frames: until then the console's font is not loaded.
    if (!guiWindow) {
        guiWindow = engine::ImmediateGui::Of(world()).AddWindow([this] { OnGUI(); },
                                                                [this] { return isShowing || showFPS; });
    }
}

void Devtools::OnDisable() {
    if (guiWindow)
        if (auto* gui = world().registry.Find<engine::ImmediateGui>()) gui->RemoveWindow(guiWindow);
    guiWindow = 0;
    // A console that goes away open must not leave the game's interface deaf.
    if (isShowing)
        if (auto* ui = world().registry.Find<engine::UISystem>()) ui->SetDispatching(true);
}

void Devtools::Show() {
    isShowing = true;
    focusField = true;
    engine::UISystem::Current().SetDispatching(false);
    if (GameEvents::Listening()) GameEvents::Emit(GameEvent("Devtools").With("shown", true));
}

void Devtools::Hide() {
    isShowing = false;
    engine::UISystem::Current().SetDispatching(true);
    if (GameEvents::Listening()) GameEvents::Emit(GameEvent("Devtools").With("shown", false));
}

bool Devtools::IsActivated() const {
    const engine::Input& input = engine::Input::Current();
    if (input.GetKeyDown(activationKey)) return true;
    if (!input.GetPrimaryDown()) return false;
    const float height = input.screenSize().y;
    return height > 0 && input.pointerPosition().y / height > kTapZone;
}

bool Devtools::ChordOpens() const {
    const engine::Input& input = engine::Input::Current();
    return input.GetKey(openChord[0]) && input.GetKey(openChord[1]) && input.GetKeyDown(openChord[2]);
}

bool Devtools::ChordTogglesAutoPlay() const {
    const engine::Input& input = engine::Input::Current();
    return input.GetKey(autoPlayChord[0]) && input.GetKeyDown(autoPlayChord[1]);
}

void Devtools::ActivationTap() {
    const float now = float(world().time.unscaledTime);
    const float gap = now - lastClickTime;
    lastClickTime = now;
    if (tempoRecord.size() != tempo.size()) tempoRecord.assign(tempo.size(), 0.0f);
    if (tempo.empty()) {
        Show();
        return;
    }
    if (gap > kMaxTapGap || gap < kMinTapGap) std::fill(tempoRecord.begin(), tempoRecord.end(), 0.0f);
    std::rotate(tempoRecord.begin(), tempoRecord.begin() + 1, tempoRecord.end());
    tempoRecord.back() = gap;
    const float first = tempoRecord.front();
    if (!(first > 0)) return;
    for (size_t i = 0; i < tempo.size(); ++i) {
        // Halves go to the even neighbour (the default rounding mode).
        if (std::nearbyint(tempoRecord[i] / first) != float(tempo[i])) return;
    }
    Show();
}

void Devtools::Update() {
    // The drawing's scale for this frame's interface: the shorter screen side is orgWidth units.
    const glm::vec2 screen = engine::Input::Current().screenSize();
    const float shorter = std::min(screen.x, screen.y);
    scale = orgWidth > 0 && shorter > 0 ? shorter / float(orgWidth) : 1.0f;
    engine::ImmediateGui::Of(world()).SetScale(scale);

    if (!isShowing) {
        if (IsActivated()) ActivationTap();
        if (!isShowing && ChordOpens()) Show();
    }
    if (developmentBuild && ChordTogglesAutoPlay()) {
        if (AutoPlay* autoPlay = AutoPlay::instance()) {
            if (AutoPlay::isActive()) autoPlay->Exit();
            else autoPlay->Enter();
        }
    }
    if (showFPS) {
        ++frames;
        // A frame rate: sampled on the unscaled clock, so slow motion does not inflate it.
        const double now = world().time.unscaledTime;
        if (now >= nextSampleTime) {
            UpdateFPS();
            nextSampleTime += 1.0;
            if (nextSampleTime <= now) nextSampleTime = now + 1.0;
        }
    }
}

void Devtools::UpdateFPS() {
    fps = frames;
    frames = 0;
}

bool Devtools::IsCommand(std::string_view word, std::string_view name) {
    return std::equal(word.begin(), word.end(), name.begin(), name.end(), [](char a, char b) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(a) == lower(b);
    });
}

void Devtools::Run(const std::vector<std::string>& args) {
    if (args.empty()) throw Error("the command line is empty");
    const std::string& name = args[0];
    if (IsCommand(name, "ShowFPS")) {
        // Showing again restarts the sampling, one second from now.
        showFPS = true;
        frames = 0;
        nextSampleTime = world().time.unscaledTime + 1.0;
    } else if (IsCommand(name, "HideFPS")) {
        showFPS = false;
    } else if (IsCommand(name, "DeletePrefs")) {
        Prefs::DeleteAllNode();
    } else if (IsCommand(name, "Prefs")) {
        w_prefs = true;
    } else {
        ExRun(args);
    }
}

void Devtools::ExRun(const std::vector<std::string>& /*args*/) {}

void Devtools::RunCommandLine() {
    Tell("command", command);
    try {
        Run(CMD2ARG::ArgArray(command));
    } catch (const std::exception& e) {
        errorMessage = "ERROR\n" + ScrubPaths(e.what());
        engine::Log::Error(errorMessage);
        Tell("error", errorMessage);
    }
}

std::string Devtools::ScrubPaths(std::string_view text) {
    std::string out;
    size_t at = 0;
    for (const TextPattern::Match& m : PathPattern().FindAll(text)) {
        if (m.length == 0) continue;
        out.append(text.substr(at, m.offset - at));
        out += '.';
        at = m.offset + m.length;
    }
    out.append(text.substr(at));
    return out;
}

glm::vec4 Devtools::PulseColor(double seconds) {
    // 0 at whole even seconds, 1 at odd ones, straight lines between.
    const double phase = seconds - 2.0 * std::floor(seconds / 2.0);  // 0 .. 2
    const float m = float(phase <= 1.0 ? phase : 2.0 - phase);
    return {0, 1 - m, m, 1};
}

void Devtools::OnGUI() {
    if (isShowing) DrawConsole();
    if (showFPS) DrawFrameCounter();
}

void Devtools::DrawConsole() {
    engine::ImmediateGui& gui = engine::ImmediateGui::Current();
    const glm::vec2 area = gui.displaySize();
    const float width = float(orgWidth);
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(width, area.y));
    constexpr ImGuiWindowFlags kColumn = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                         ImGuiWindowFlags_NoBringToFrontOnFocus;
    ImGui::Begin("##Devtools", nullptr, kColumn);

    ImGui::SetNextItemWidth(-FLT_MIN);
    if (focusField) {
        ImGui::SetKeyboardFocusHere();
        focusField = false;
    }
    // Return runs the line as the button does.
    const bool entered = ImGui::InputText("##command", &command, ImGuiInputTextFlags_EnterReturnsTrue);
    gui.NameLastItem("Devtools/command");
    const bool run = ImGui::Button(kRunLabel, ImVec2(-FLT_MIN, 0));
    gui.NameLastItem("Devtools/run");
    if (run || entered) {
        RunCommandLine();
        // The field keeps the keyboard for the next command.
        focusField = isShowing;
    }

    // "CLOSE" takes the rest of the column, shared with the error box when there is an error.
    const float spacing = ImGui::GetStyle().ItemSpacing.y;
    const float rest = std::max(ImGui::GetContentRegionAvail().y, 1.0f);
    const float boxHeight = errorMessage.empty() ? 0.0f : std::max((rest - spacing) * 0.5f, 1.0f);
    const float closeHeight = errorMessage.empty() ? rest : std::max(rest - spacing - boxHeight, 1.0f);
    // The big areas are outlined, not filled: filling most of the screen twice a frame is what
    // a software renderer feels. Only a held CLOSE fills.
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1.0f);
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_Border, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0, 0, 0, 0));  // the label goes on a plate of its own
    if (ImGui::Button("CLOSE", ImVec2(-FLT_MIN, closeHeight))) Hide();
    gui.NameLastItem("Devtools/close");
    ImGui::PopStyleColor(3);
    {
        const ImVec2 lo = ImGui::GetItemRectMin(), hi = ImGui::GetItemRectMax();
        const ImVec2 label = ImGui::CalcTextSize("CLOSE");
        const ImVec2 pad = ImGui::GetStyle().FramePadding;
        const ImVec2 at((lo.x + hi.x - label.x) * 0.5f, (lo.y + hi.y - label.y) * 0.5f);
        ImDrawList* draw = ImGui::GetWindowDrawList();
        draw->AddRectFilled(ImVec2(at.x - pad.x, at.y - pad.y), ImVec2(at.x + label.x + pad.x, at.y + label.y + pad.y),
                            ImGui::GetColorU32(ImGuiCol_ButtonActive), ImGui::GetStyle().FrameRounding);
        draw->AddText(at, ImGui::GetColorU32(ImGuiCol_Text), "CLOSE");
    }

    if (!errorMessage.empty()) {
        ImGui::BeginChild("##error", ImVec2(-FLT_MIN, boxHeight), true, ImGuiWindowFlags_HorizontalScrollbar);
        const glm::vec4 c = PulseColor(world().time.time);
        // A dark copy one pixel down and right keeps the text legible over any picture.
        const char* begin = errorMessage.data();
        const char* end = begin + errorMessage.size();
        const ImVec2 at = ImGui::GetCursorScreenPos();
        const float pixel = 1.0f / scale;
        ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), ImGui::GetFontSize(), ImVec2(at.x + pixel, at.y + pixel),
                                            IM_COL32(0, 0, 0, 200), begin, end);
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(c.x, c.y, c.z, c.w));
        ImGui::TextUnformatted(begin, end);
        ImGui::PopStyleColor();
        scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
        ImGui::EndChild();
        gui.NameLastItem("Devtools/error");
    }
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    ImGui::End();

    if (w_prefs) {
        ImGui::SetNextWindowPos(ImVec2(wr_prefs.x, wr_prefs.y), ImGuiCond_Appearing);
        ImGui::SetNextWindowSize(ImVec2(wr_prefs.width, wr_prefs.height), ImGuiCond_Appearing);
        // Its title bar and outline: it holds nothing, and an unfilled window costs no fill.
        ImGui::Begin("PREFS##0", nullptr,
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoBackground);
        const ImVec2 at = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
        wr_prefs = {at.x, at.y, size.x, size.y};
        ImGui::End();
    }
}

void Devtools::DrawFrameCounter() {
    // 80 x 20 screen pixels at the top-left corner, whatever the console's scale.
    const float unit = 1.0f / scale;
    const ImVec2 lo(0, 0), hi(80 * unit, 20 * unit);
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    draw->AddRectFilled(lo, hi, IM_COL32(0, 0, 0, 160), 3 * unit);
    const std::string text = std::to_string(fps) + " FPS";
    const float size = 14 * unit;
    const ImVec2 extent = ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
    draw->AddText(ImGui::GetFont(), size, ImVec2((hi.x - extent.x) * 0.5f, (hi.y - extent.y) * 0.5f),
                  IM_COL32(255, 255, 255, 255), text.c_str());
}
