// tosspan-save: reads and writes Tosspan's save data with the game's own codecs, for players
// and for us (inspecting and repairing saves, attaching them to bug reports). docs/save-format.md
// describes the formats.
//
//   tosspan-save dump PATH          node list of a save folder, data.bin, data.txt or Base64 file
//   tosspan-save convert IN OUT     data.bin / data.txt / JSON  ->  OUT's extension (.bin .txt .json)
//   tosspan-save store [DATADIR]    key-value store entries as JSON lines
//   tosspan-save decode TEXT        a Base64 "generic" value or index entry as JSON ("-": stdin)
//
// Exit status: 0 done, 1 the input cannot be read or the output cannot be written (one line on
// stderr), 2 wrong usage. `convert` replaces OUT whole or not at all (removing the temporary
// files a killed convert of OUT left), refuses to write into the data folder of a running game,
// and refuses a .txt that would lose nodes in use (naming each).
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/KeyValueStore.h"
#include "game/GeneralAsset/Save/Prefs.h"
#include "game/GeneralAsset/Save/SaveFileIo.h"
#include "game/GeneralAsset/Save/TextGenerator.h"
#include "game/GeneralAsset/Serialization/BinaryCodec.h"
#include "game/GeneralAsset/Serialization/GenericValue.h"
#include "NodesJson.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Nodes = std::vector<Prefs::Node>;

namespace {

// Why a command could not do its work; printed as one line.
struct Failure {
    std::string message;
};

// Holds what the codecs log while the tool works, so a failure prints one line: ours, with the
// codec's first complaint after it.
class QuietLog {
public:
    QuietLog() {
        previous = engine::Logger::Process().SetSink([this](engine::LogLevel level, std::string_view message) {
            if (level != engine::LogLevel::Info && first.empty()) first = message;
        });
    }
    ~QuietLog() { engine::Logger::Process().SetSink(std::move(previous)); }
    std::string Detail() const { return first.empty() ? std::string() : ": " + first; }
    void Clear() { first.clear(); }

private:
    engine::Logger::Sink previous;
    std::string first;
};

std::string ReadFile(const std::string& path) {
    std::error_code error;
    if (!fs::exists(path, error)) throw Failure{path + " does not exist"};
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure{"cannot read " + path + ": " + std::strerror(errno)};
    std::string content(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) throw Failure{"cannot read " + path + ": " + std::strerror(errno)};
    return content;
}

std::span<const uint8_t> Bytes(const std::string& text) {
    return std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::string_view TrimmedStart(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark
    size_t first = text.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// --- JSON forms ---

// The JSON forms are in NodesJson.h.
Nodes NodesFromJson(const std::string& path, const std::string& text) {
    std::string error;
    std::optional<Nodes> nodes = ::NodesFromJson(path, text, error);
    if (!nodes) throw Failure{error};
    return *nodes;
}

// --- reading node lists ---

Nodes DecodeBinary(const std::string& bytes, const std::string& where, QuietLog& log) {
    std::optional<Nodes> nodes = PrefsGeneric<Nodes>::Decode(Bytes(bytes));
    if (!nodes) throw Failure{where + " is not a node list" + log.Detail()};
    return *nodes;
}

// A node list from a file, by its content: a binary stream, the text encoding, a JSON array or
// Base64 text of a binary stream.
Nodes ReadNodes(const std::string& path, bool allowJson) {
    QuietLog log;
    std::error_code error;
    if (fs::is_directory(path, error)) {
        for (const char* name : {"/data.bin", "/data.txt"})
            if (fs::exists(path + name, error)) return ReadNodes(path + name, false);
        throw Failure{path + " holds neither data.bin nor data.txt"};
    }
    std::string content = ReadFile(path);
    std::string_view start = TrimmedStart(content);
    if (!content.empty() && content[0] == '\0') return DecodeBinary(content, path, log);  // a stream header
    if (start.substr(0, 7) == "<nodes>" || start.substr(0, 6) == "<node>") {
        std::vector<std::string> errors;
        Nodes nodes = Prefs::TextToNodes(content, &errors);
        if (!errors.empty())
            throw Failure{path + ": " + Printable(errors.front()) +
                          (errors.size() > 1 ? " (and " + std::to_string(errors.size() - 1) + " more)" : "")};
        // A text save holds only nodes in use: each line is one.
        for (Prefs::Node& node : nodes) node.isUsed = true;
        return nodes;
    }
    if (allowJson && (start.substr(0, 1) == "[" || start.substr(0, 1) == "{")) return NodesFromJson(path, content);
    if (std::optional<std::vector<uint8_t>> stream = GenericTextToStream(content)) {
        std::optional<Nodes> nodes = PrefsGeneric<Nodes>::Decode(*stream);
        if (nodes) return *nodes;
    }
    throw Failure{path + " is not a save (binary, text or Base64)" + log.Detail()};
}

// --- writing into a data folder ---

// Every command that writes holds the lock of the data folder its output lies in (when it lies in
// one) for as long as it writes, and refuses while the game runs there: two writers of one save
// folder lose each other's files.
std::unique_ptr<engine::DataFolderLock> ClaimFolderOf(const std::string& out) {
    std::string folder = engine::DataFolderLock::FindLockedFolder(out);
    if (folder.empty()) return nullptr;
    auto lock = std::make_unique<engine::DataFolderLock>(folder);
    if (lock->state() == engine::DataFolderLock::State::HeldElsewhere)
        throw Failure{"the game is running on the data folder " + folder +
                      (lock->holder() ? " (process " + std::to_string(lock->holder()) + ")" : std::string()) +
                      "; quit it before writing there"};
    return lock;
}

// --- commands ---

int Dump(const std::string& path) {
    std::cout << NodesJson(ReadNodes(path, false)).dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
    return 0;
}

// The JSON of `nodes`, refusing text that is not UTF-8: JSON cannot hold it, and a replacement
// character would change the save without a word.
std::string NodesJsonText(const Nodes& nodes) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Prefs::Node& node = nodes[i];
        for (auto [name, field] : {std::pair{"path", &node.path}, {"type", &node.type}, {"value_string", &node.value_string}}) {
            try {
                (void)StringJson(*field).dump();
            } catch (const Json::exception&) {
                throw Failure{"node " + std::to_string(i) + " (" + Printable(node.Path()) + "): its " + name +
                              " is not valid UTF-8, which JSON cannot hold; convert to .bin or .txt instead"};
            }
        }
    }
    return NodesJson(nodes).dump(2) + "\n";
}

// The text encoding escapes nothing: a node in use whose line does not read back as itself (a
// line break or "</value>" in its value, "</path>" in its path) would be lost or changed. Every
// such node is named by its path, and nothing is written.
void RefuseWhatTextCannotCarry(const Nodes& nodes) {
    std::vector<std::string> lost;
    for (const Prefs::Node& node : nodes) {
        std::string line;
        TextGenerator::Node2Str(node, line);
        if (line.empty()) continue;  // not in use or deleted: left out, and counted as such
        std::vector<std::string> errors;
        std::vector<Prefs::Node> back = Prefs::TextToNodes("<nodes>\n" + line + "</nodes>", &errors);
        std::string again;
        if (back.size() == 1) {
            back[0].isUsed = true;
            TextGenerator::Node2Str(back[0], again);
        }
        if (again != line) lost.push_back(Printable(node.Path()));
    }
    if (lost.empty()) return;
    std::string names;
    for (const std::string& path : lost) names += (names.empty() ? "" : ", ") + path;
    throw Failure{"the text encoding cannot carry " + std::to_string(lost.size()) + " node" +
                  (lost.size() == 1 ? "" : "s") + " in use (a line break or a closing tag in a value or path): " +
                  names + "; convert to .bin or .json instead"};
}

int Convert(const std::string& in, const std::string& out) {
    std::string extension = fs::path(out).extension().string();
    if (extension != ".bin" && extension != ".txt" && extension != ".json")
        throw Failure{"the output must end in .bin, .txt or .json: " + out};
    Nodes nodes = ReadNodes(in, true);
    std::unique_ptr<engine::DataFolderLock> lock = ClaimFolderOf(out);
    // Written beside OUT and renamed over it: a failure (a full disk) leaves OUT as it was.
    SaveStatus written;
    if (extension == ".bin") {
        written = SaveFileIo::WriteReplacing(out, PrefsGeneric<Nodes>::Encode(nodes));
    } else if (extension == ".txt") {
        RefuseWhatTextCannotCarry(nodes);
        size_t dropped = 0;
        for (const Prefs::Node& node : nodes) dropped += !node.isUsed || node.isDeleted;
        if (dropped) std::cerr << "tosspan-save: the text encoding leaves out " << dropped << " unused or deleted nodes\n";
        written = SaveFileIo::WriteReplacing(out, TextGenerator(nodes).ToText());
    } else {
        written = SaveFileIo::WriteReplacing(out, NodesJsonText(nodes));
    }
    if (!written) throw Failure{written.error};
    return 0;
}

int Store(const std::string& dataDir) {
    QuietLog log;
    std::string path = dataDir + "/" + engine::KeyValueStore::kFileName;
    std::string error;
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenReadOnly(path, &error);
    if (!store) throw Failure{"cannot read the store " + path + ": " + error};
    for (const auto& [key, entry] : store->Entries()) {
        Json line = Json::object();
        line["key"] = key;
        line["kind"] = std::string(engine::ToString(entry.kind));
        switch (entry.kind) {
        case engine::StoreKind::Int: line["value"] = entry.intValue; break;
        case engine::StoreKind::Float: line["value"] = FloatJson(entry.floatValue); break;
        case engine::StoreKind::String: line["value"] = entry.stringValue; break;
        }
        std::cout << line.dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
    }
    return 0;
}

const char* LanguageName(LanguageType language) {
    switch (language) {
    case LanguageType::En: return "En";
    case LanguageType::Jp: return "Jp";
    case LanguageType::Id: return "Id";
    }
    return nullptr;
}

const char* KindName(DateTimeKind kind) {
    switch (kind) {
    case DateTimeKind::Unspecified: return "Unspecified";
    case DateTimeKind::Utc: return "Utc";
    case DateTimeKind::Local: return "Local";
    }
    return "Unspecified";
}

int Decode(std::string text) {
    if (text == "-") text.assign(std::istreambuf_iterator<char>(std::cin), {});
    QuietLog log;
    std::optional<std::vector<uint8_t>> stream = GenericTextToStream(text);
    if (!stream) throw Failure{"not Base64 text" + log.Detail()};
    std::string firstComplaint;
    Json out = Json::object();
    // Each decoder refuses a stream whose root is not its graph.
    if (std::optional<std::vector<std::string>> strings = DecodeStringList(*stream)) {
        out["root"] = "string_list";
        out["count"] = strings->size();
        out["strings"] = *strings;
    } else if (std::optional<LanguageType> language = DecodeLanguageType(*stream)) {
        out["root"] = "enum";
        out["type"] = "LanguageType";
        out["value"] = int(*language);
        const char* name = LanguageName(*language);
        out["name"] = name ? Json(name) : Json(nullptr);
    } else if (std::optional<DateTime> when = DecodeDateTime(*stream)) {
        out["root"] = "datetime";
        out["ticks"] = when->ticks;
        out["kind"] = KindName(when->kind);
    } else if (std::optional<Nodes> nodes = PrefsGeneric<Nodes>::Decode(*stream)) {
        out["root"] = "node_list";
        out["count"] = nodes->size();
        out["nodes"] = NodesJson(*nodes);
    } else {
        throw Failure{"not a stream of a list, a language, a date-time or a node list" + log.Detail()};
    }
    std::cout << out.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
    return 0;
}

int Usage() {
    std::cerr << "usage: tosspan-save dump PATH\n"
                 "       tosspan-save convert IN OUT      (OUT ends in .bin, .txt or .json)\n"
                 "       tosspan-save store [DATADIR]\n"
                 "       tosspan-save decode TEXT         (TEXT \"-\" reads standard input)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    const std::string& command = args[0];
    try {
        if (command == "dump" && args.size() == 2) return Dump(args[1]);
        if (command == "convert" && args.size() == 3) return Convert(args[1], args[2]);
        if (command == "store" && args.size() <= 2) return Store(args.size() == 2 ? args[1] : engine::DefaultDataPath());
        if (command == "decode" && args.size() == 2) return Decode(args[1]);
    } catch (const Failure& failure) {
        std::cerr << "tosspan-save: " << failure.message << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "tosspan-save: " << error.what() << "\n";
        return 1;
    }
    return Usage();
}
