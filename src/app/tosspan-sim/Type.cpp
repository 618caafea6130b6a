// tosspan-sim type TEXT [--sl] [--lang en|jp|id] [--assets DIR]
//
// Prints the typing steps of TEXT as the message box types it, so a writer can check a line's
// rhythm: the text split into pages at "$$" (empty pages dropped), then for every step of
// every page one JSON object per line,
//     {"text": what the text element shows, "volume": 0..1, "wait": seconds, "page": 1, 2, ...}
// (docs/typing.md). TEXT "-" reads the text from standard input (one final line break dropped).
//
// With --sl, TEXT is written in the string library's markup and is first converted as the
// library converts its entries (colour marks, [>name] snippets in the --lang language, which
// defaults to en) and then as SL::Get hands it out (backslash-n becomes a line break); the
// library is the build's (or the one under --assets DIR). Without --sl the text is typed as it
// stands.
//
// Exit status: 0 printed, 1 the library is missing or the text does not convert, 2 bad usage.
#include <cmath>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/GeneralAsset/Text/TextTypeEffect.h"
#include "game/SL/SL.h"
#include "game/SL/SLMarkup.h"
#include "game/UI/UI_Dialogue/UI_MessageSystem.h"

#include "Commands.h"
#include "StringLibrary.h"

namespace {

const char* kUsage = "usage: tosspan-sim type TEXT [--sl] [--lang en|jp|id] [--assets DIR]\n";

// The value the game uses, as its shortest decimal (0.02, not 0.0199999996).
double Decimal(float value) {
    return std::round(double(value) * 1e6) / 1e6;
}

}  // namespace

int RunType(int argc, char** argv) {
    std::optional<std::string> text;
    bool convert = false;
    LanguageType language = LanguageType::En;
    std::string assets;
    for (int i = 0; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--sl") {
            convert = true;
        } else if (arg == "--lang" && i + 1 < argc) {
            if (!sim::ParseLanguage(argv[++i], language)) {
                std::cerr << "tosspan-sim type: unknown language \"" << argv[i] << "\"\n" << kUsage;
                return 2;
            }
        } else if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (!text && (arg == "-" || arg.empty() || arg[0] != '-')) {
            text = std::string(arg);
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    if (!text) {
        std::cerr << kUsage;
        return 2;
    }
    if (*text == "-") {
        text = std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        if (!text->empty() && text->back() == '\n') text->pop_back();
    }

    engine::World world;
    if (convert) {
        std::string error;
        if (!sim::UseStringLibrary(assets, language, error)) {
            std::cerr << "tosspan-sim type: " << error << "\n";
            return 1;
        }
        // The snippets by name, as the authoring tools' GenerateEntries makes them.
        SL* library = SL::instance();
        for (const SL::Predefined& snippet : library->predefined)
            library->dic_predefined.insert_or_assign(snippet.id, snippet);
        std::optional<std::string> converted = library->Convert(*text);
        if (!converted) {
            std::cerr << "tosspan-sim type: the text does not convert (a [>name] names no snippet)\n";
            return 1;
        }
        text = SLMarkup::ExpandLineFeeds(*converted);
    }

    int page = 0;
    for (const std::string& pageText : UI_MessageSystem::SplitPages(*text)) {
        ++page;
        for (const TypeEffectProfile& step : TextTypeEffect::Iterate(pageText)) {
            nlohmann::ordered_json line = {{"text", step.text},
                                           {"volume", Decimal(step.volume)},
                                           {"wait", Decimal(step.wait)},
                                           {"page", page}};
            std::cout << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        }
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
