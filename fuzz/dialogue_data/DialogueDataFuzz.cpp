// Any bytes as a stored dialogue: refused with a reason, or a dialogue of entries that each name
// a string-library key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/UI/UI_Dialogue/DialogueData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto dialogue = DialogueData::FromJson(text, error);
    if (!dialogue) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    size_t characters = 0;
    for (const DialogueData::Entry& entry : dialogue->entries) characters += entry.slID.size() + entry.texture.size();
    if (characters > size) __builtin_trap();  // nothing read that the text does not hold
    return 0;
}
