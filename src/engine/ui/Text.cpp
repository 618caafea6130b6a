#include "engine/ui/Text.h"

#include <utility>

namespace engine {

Text::Text(std::string initial, bool richText) : supportRichText(richText), content(std::move(initial)) {}

void Text::SetText(std::string value) {
    if (value == content) return;
    content = std::move(value);
    ++changes;
}

}  // namespace engine
