#pragma once
// A result row with a number: `text_value` shows prefix + the value formatted with `format` +
// suffix, put into the string-library entry `textID` when one is set ("{0} s", so the unit
// follows the language). The direct-fire row shows its seconds this way.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/UI/UI_Result/UI_Result_Instance.h"

class UI_Result_Value : public UI_Result_Instance {
public:
    engine::Ref<engine::Text> text_value;
    std::string prefix;
    std::string suffix;
    // A fmt pattern for one number, e.g. "{:.1f}". A pattern that does not format logs an error
    // and the number is shown as it is.
    std::string format = "{}";
    // Optional: a string-library entry whose "{0}" takes the whole value text.
    std::string textID;

    // Shows the value at once.
    void SetValue(float value);
    // The text SetValue shows.
    std::string ValueText(float value) const;
};
