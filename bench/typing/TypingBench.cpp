// One typing step of a 300-character message with four colour runs, as the message box makes
// it: the step's display string alone (target: at most 20 us a step), the same with the text
// element's layout of the whole message that drawing the step costs, and, for comparison, the
// string made as the three colour-tag patterns describe it (recounted and stripped every step).
//
//   bench_typing      (the "step" counter is seconds per typed character)
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UIMesh.h"
#include "game/GeneralAsset/Save/TextPattern.h"
#include "game/GeneralAsset/Text/TextTypeEffect.h"

namespace {

// 300 visible characters (spaces, commas and full stops among them) in four colour runs.
std::string Message() {
    const std::string text =
        "Welcome to the kitchen! Your spatula flew away, so today you cook with the "
        "<color=#459900>frying pan</color> alone. Drag to move it, and give it a quick "
        "<color=#ff1428>jerk</color> to toss the food into the air. Land it on its "
        "<color=#1f8589>other face</color> to count a flip, then serve it onto the "
        "<color=#156aff>dish</color>. Careful, a food on the floor means starting over. Ready, chef?";
    return text;
}

int StepCount(const std::string& message) {
    int steps = 0;
    for (auto& step : TextTypeEffect::Iterate(message)) {
        benchmark::DoNotOptimize(step.text.data());
        ++steps;
    }
    return steps;
}

benchmark::Counter PerStep(int steps) {
    return benchmark::Counter(double(steps),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TypingSteps(benchmark::State& state) {
    const std::string message = Message();
    const int steps = StepCount(message);
    if (engine::StripRichText(message).size() != 300)
        state.SkipWithError("the message is not 300 characters");
    for (auto _ : state) {
        for (TypeEffectProfile& step : TextTypeEffect::Iterate(message))
            benchmark::DoNotOptimize(step.text.data());
    }
    state.counters["step"] = PerStep(steps);
}
BENCHMARK(BM_TypingSteps);

// Each step laid out in a 440-unit-wide message box with glyph quads, as a frame draws it.
void BM_TypingStepsLaidOut(benchmark::State& state) {
    engine::World world;
    engine::Font& font = engine::Font::Default();
    engine::TextSettings settings;
    settings.rect = {0, 0, 440, 190};
    settings.alignment = engine::TextAnchor::MiddleCenter;
    const std::string message = Message();
    const int steps = StepCount(message);
    engine::UIMesh mesh;
    GenerateText(font, message, settings, &mesh);  // glyphs rasterized once, as after the first frame
    for (auto _ : state) {
        for (TypeEffectProfile& step : TextTypeEffect::Iterate(message)) {
            mesh.Clear();
            GenerateText(font, step.text, settings, &mesh);
            benchmark::DoNotOptimize(mesh.vertices.data());
        }
    }
    state.counters["step"] = PerStep(steps);
}
BENCHMARK(BM_TypingStepsLaidOut);

// The strings made the long way: both counts over the typed part and the strip of the rest
// with compiled patterns at every step.
void BM_TypingStepsThreePatterns(benchmark::State& state) {
    static const TextPattern opening("<color=.*?>"), closing("</color>"), anyColour("<color=.*?>|</color>");
    const std::string message = Message();
    const int steps = StepCount(message);
    for (auto _ : state) {
        std::string current;
        for (size_t i = 0; i < message.size();) {
            if (message[i] == '<') {
                size_t end = message.find('>', i);
                current.append(message, i, end - i + 1);
                i = end + 1;
                continue;
            }
            current += message[i];
            std::string rest = message.substr(i + 1), stripped;
            size_t from = 0;
            for (const TextPattern::Match& m : anyColour.FindAll(rest)) {
                stripped.append(rest, from, m.offset - from);
                from = m.offset + m.length;
            }
            stripped.append(rest, from);
            std::string text = current;
            if (opening.FindAll(current).size() > closing.FindAll(current).size()) text += "</color>";
            text += "<color=#00000000>" + stripped + "</color>";
            benchmark::DoNotOptimize(text.data());
            ++i;
        }
    }
    state.counters["step"] = PerStep(steps);
}
BENCHMARK(BM_TypingStepsThreePatterns);

}  // namespace
