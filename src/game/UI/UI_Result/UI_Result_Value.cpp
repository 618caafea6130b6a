/*
 * Turns a row's number into its text and shows it; without a text object nothing happens.
 */
#include "game/UI/UI_Result/UI_Result_Value.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/SL/SL.h"

std::string UI_Result_Value::ValueText(float value) const {
    std::string number;
    try {
        // The pattern is known only at run time, so a bad one throws here instead of failing to
        // compile.
        number = fmt::format(fmt::runtime(format), value);
    } catch (const fmt::format_error& e) {
        engine::Log::Error("UI_Result_Value: the format \"" + format + "\" does not take a number: " + e.what());
        number = fmt::format("{}", value);
    }
    std::string text = prefix + number + suffix;
    return textID.empty() ? text : SL::Get(textID, {text});
}

void UI_Result_Value::SetValue(float value) {
    if (engine::Text* text = text_value.get()) text->SetText(ValueText(value));
}
