// The preference tree: handle operations, loading, replacement, tree writing and the write lock.
//
// Index:
//   [SECTION] handle: save, load, delete, clone, images
//   [SECTION] tree: nodes, Initialize, play time, ApplyNodes
//   [SECTION] tree writing and the write lock
#include "game/GeneralAsset/Save/Prefs.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/KeyValueStore.h"
#include "game/GeneralAsset/Save/IPrefData.h"
#include "game/GeneralAsset/Save/PrefsDebug.h"
#include "game/GeneralAsset/Save/PrefsImage.h"
#include "game/GeneralAsset/Save/PrefsPng.h"
#include "game/GeneralAsset/Save/PrefsState.h"
#include "game/GeneralAsset/Save/PrefsWriter.h"

// The tree belongs to the current World, so it is looked up on every call; a reference kept across
// a change of World would point at the other World's tree.
PrefsState& PrefsState::Current() { return engine::World::Current().registry.Get<PrefsState>(); }

namespace {

// substr shortens the prefix length to fit, so a text shorter than the prefix compares unequal
// instead of throwing.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

engine::KeyValueStore& Store() { return engine::KeyValueStore::Current(); }

void LogIndexRebuilt(std::string_view problem, size_t count) {
    std::string message = "The index entry \"";
    message += Prefs::keyName;
    message += "\" ";
    message += problem;
    message += "; the tree is rebuilt from the ";
    message += std::to_string(count);
    message += " nodes in the store.";
    engine::Log::Error(message);
}

// The engine's unscaled clock: seconds since start-up, untouched by the time scale.
double UnscaledNow() { return engine::World::Current().time.realtimeSinceStartup; }

}  // namespace

// -----------------------------------------------------------------------------------------------
// [SECTION] handle: save, load, delete, clone, images
// -----------------------------------------------------------------------------------------------

const Prefs& Prefs::local() {
    // A handle holds only its address and no tree state, so one static root serves every World.
    static const Prefs root("local");
    return root;
}

const Prefs& Prefs::global() {
    static const Prefs root("global");
    return root;
}

Prefs Prefs::Child(std::string_view id) const { return Prefs(address + "/" + std::string(id)); }

std::string Prefs::PathOf(const std::string& id) const { return address + "/" + id; }

Prefs::Node& Prefs::NodeForSave(const std::string& id) const {
    auto& dictionary = PrefsState::Current().dictionary;
    std::string path = PathOf(id);
    auto it = dictionary.find(path);
    // The new node has its path but no value yet; the SaveData overloads set one right after this
    // call and then write the node. The reference points into the tree, so it is used at once and
    // not kept.
    if (it == dictionary.end()) it = dictionary.emplace(path, Node(path)).first;
    // A node deleted under the lock would otherwise lose this new value at the next unlocked
    // tree write: saving into it revives it.
    it->second.isDeleted = false;
    return it->second;
}

const Prefs::Node* Prefs::NodeForLoad(const std::string& id) const { return GetNode(PathOf(id)); }

void Prefs::SaveData(const std::string& id, int32_t value) const {
    Node& node = NodeForSave(id);
    node.SetValue(value);
    node.Write();
}

void Prefs::SaveData(const std::string& id, bool value) const {
    Node& node = NodeForSave(id);
    node.SetValue(value);
    node.Write();
}

void Prefs::SaveData(const std::string& id, float value) const {
    Node& node = NodeForSave(id);
    node.SetValue(value);
    node.Write();
}

void Prefs::SaveData(const std::string& id, const glm::vec4& value) const {
    Node& node = NodeForSave(id);
    node.SetValue(value);
    node.Write();
}

void Prefs::SaveData(const std::string& id, const std::string& value) const {
    Node& node = NodeForSave(id);
    node.SetValue(value);
    node.Write();
}

void Prefs::SaveData(const std::string& id, const char* value) const {
    // The explicit std::string picks the string overload; passing the pointer on would call this
    // same function again without end.
    if (value) SaveData(id, std::string(value));
}

void Prefs::SaveData(const std::string& id, const std::optional<std::string>& value) const {
    if (value) SaveData(id, *value);
}

void Prefs::SaveData(const std::string& id, const PrefsFlag& value) const {
    Node& node = NodeForSave(id);
    node.SetValue(value);
    node.Write();
}

void Prefs::SaveData(const std::string& id, const PrefsFlag* value) const {
    if (value) SaveData(id, *value);
}

void Prefs::SaveData(const std::string& id, const IPrefData& value) const {
    Node& node = NodeForSave(id);
    node.SetValue(value);
    node.Write();
}

void Prefs::SaveData(const std::string& id, const IPrefData* value) const {
    if (value) SaveData(id, *value);
}

void Prefs::SaveGeneric(const std::string& id, std::string serialized) const {
    Node& node = NodeForSave(id);
    node.SetGenericValue(std::move(serialized));
    node.Write();
}

bool Prefs::LoadData(const std::string& id, int32_t& value, int32_t failsafe) const {
    const Node* node = NodeForLoad(id);
    // An existing node decides the result itself through GetValue; the failsafe is applied here
    // only when there is no node. The other overloads follow the same pattern.
    if (node) return node->GetValue(value, failsafe);
    value = failsafe;
    return false;
}

bool Prefs::LoadData(const std::string& id, bool& value, bool failsafe) const {
    const Node* node = NodeForLoad(id);
    if (node) return node->GetValue(value, failsafe);
    value = failsafe;
    return false;
}

bool Prefs::LoadData(const std::string& id, float& value, float failsafe) const {
    const Node* node = NodeForLoad(id);
    if (node) return node->GetValue(value, failsafe);
    value = failsafe;
    return false;
}

bool Prefs::LoadData(const std::string& id, glm::vec4& value, glm::vec4 failsafe) const {
    const Node* node = NodeForLoad(id);
    if (node) return node->GetValue(value, failsafe);
    value = failsafe;
    return false;
}

bool Prefs::LoadData(const std::string& id, std::string& value, std::string failsafe) const {
    const Node* node = NodeForLoad(id);
    if (node) return node->GetValue(value, std::move(failsafe));
    value = std::move(failsafe);
    return false;
}

bool Prefs::LoadData(const std::string& id, PrefsFlag& value, const PrefsFlag& failsafe) const {
    const Node* node = NodeForLoad(id);
    if (!node) {
        value = failsafe;
        return false;
    }
    if (node->GetValue(value, failsafe)) return true;
    // Logged only when a node exists but yields no flag. A missing node is an ordinary miss and
    // returns above without a message.
    engine::Log::Error("load failed for " + id);
    return false;
}

bool Prefs::LoadData(const std::string& id, IPrefData& value, const IPrefData* failsafe) const {
    const Node* node = NodeForLoad(id);
    if (node) return node->GetValue(value, failsafe);
    // The concrete types are not known here, so the state is carried over as text. When the caller
    // passes the same object as value and failsafe there is nothing to copy.
    if (failsafe && failsafe != &value) value.SetString(failsafe->GetString());
    return false;
}

bool Prefs::HasData(const std::string& id) const { return NodeForLoad(id) != nullptr; }

void Prefs::Delete() const {
    PrefsState& state = PrefsState::Current();
    for (auto it = state.dictionary.begin(); it != state.dictionary.end();) {
        if (!StartsWith(it->first, address)) {
            ++it;
        } else if (state.writeLock) {
            // The node has to stay in the map while locked, because the next unlocked tree write
            // finds its deferred deletions there.
            it->second.isDeleted = true;
            ++it;
        } else {
            // Erasing alone would drop the node from memory and leave its entries in the store, so
            // the node deletes them first. The loop then goes on from the iterator erase returns,
            // as the old one is no longer valid.
            it->second.Delete();
            it = state.dictionary.erase(it);
        }
    }
}

void Prefs::Clone(const std::string& newAddress) const {
    auto& dictionary = PrefsState::Current().dictionary;
    // Copies first: the new address may lie under the old one.
    std::vector<Node> copies;
    for (const auto& [path, node] : dictionary) {
        // The same plain prefix test as in Delete: cloning "local/Stage" also takes
        // "local/Stage2/x".
        if (!StartsWith(path, address)) continue;
        Node copy = node.Clone();
        // Both flags are needed by the next tree write: isPending makes it store the copy, and
        // isUsed makes it list the path in the index entry.
        copy.isUsed = true;
        copy.isPending = true;
        // Only the leading address is exchanged: cloning "local/Stage" to "local/Backup" turns
        // "local/Stage/a/x" into "local/Backup/a/x".
        copy.path = newAddress + path.substr(address.size());
        copies.push_back(std::move(copy));
    }
    for (Node& copy : copies) {
        // The key is copied out first, because moving the node into the map takes its path along.
        // A node already at that path is replaced.
        std::string key = *copy.path;
        dictionary.insert_or_assign(std::move(key), std::move(copy));
    }
}

void Prefs::SaveTexture2D(const std::string& id, const PrefsImage* image) const {
    if (!image) return;
    SaveData(id, PrefsCodec::ToBase64(PrefsPng::Encode(*image)));
}

bool Prefs::LoadTexture2D(const std::string& id, PrefsImage& image) const {
    std::string text;
    LoadData(id, text, "");
    std::optional<std::vector<uint8_t>> bytes = PrefsCodec::Base64ToBytes(text);
    // Text that is not Base64 leaves the caller's image untouched, while bytes that fail to decode
    // as a PNG further down leave the blank pixel in it. Both return false.
    if (!bytes) return false;
    // As a texture made 1x1 and then given the bytes: empty bytes leave the blank pixel.
    image = PrefsImage{1, 1, std::vector<uint8_t>(4, 0)};
    if (bytes->empty()) return true;
    std::optional<PrefsImage> decoded = PrefsPng::Decode(*bytes);
    if (!decoded) {
        engine::Log::Error("The image stored at " + PathOf(id) + " is not a PNG.");
        return false;
    }
    image = std::move(*decoded);
    return true;
}

// -----------------------------------------------------------------------------------------------
// [SECTION] tree: nodes, Initialize, play time, ApplyNodes
// -----------------------------------------------------------------------------------------------

Prefs::Node* Prefs::GetNode(std::string_view path) {
    auto& dictionary = PrefsState::Current().dictionary;
    auto it = dictionary.find(path);
    return it == dictionary.end() ? nullptr : &it->second;
}

std::vector<Prefs::Node*> Prefs::AllNodes() {
    std::vector<Node*> nodes;
    for (auto& [path, node] : PrefsState::Current().dictionary) nodes.push_back(&node);
    return nodes;
}

std::vector<std::string> Prefs::StoredPaths() {
    // A node at P leaves a string entry P + "_type" holding a tag the tree writes; a string
    // value that merely ends in "_type" does not hold one.
    std::vector<std::string> paths;
    constexpr std::string_view suffix = "_type";
    for (const auto& [key, entry] : Store().Entries()) {
        // A key that is just the suffix is skipped as well, since it would give an empty path.
        if (entry.kind != engine::StoreKind::String || key.size() <= suffix.size() ||
            std::string_view(key).substr(key.size() - suffix.size()) != suffix)
            continue;
        const std::string& tag = entry.stringValue;
        // Keeps a key only when its text is one of the known tags: "local/Stage/x_type" holding
        // "int" gives "local/Stage/x".
        if (PrefsTags::IsInteger(tag) || tag == "float" || PrefsTags::IsText(tag))
            paths.push_back(key.substr(0, key.size() - suffix.size()));
    }
    return paths;
}

void Prefs::Initialize() {
    PrefsState& state = PrefsState::Current();
    // The writer is kept in the state, so a second Initialize finds it and makes no other object.
    if (!state.writer) {
        engine::GameObject* object = engine::GameObject::Create("PrefsWriter");
        state.writer = object->AddComponent<PrefsWriter>();
        state.writer->Enter();
    }

    // Everything held only in memory is dropped here, including values whose writing was deferred
    // under the lock.
    state.dictionary.clear();
    engine::KeyValueStore& store = Store();
    std::optional<std::vector<std::string>> paths;
    if (store.HasKey(keyName)) {
        paths = TryDeserialize<std::vector<std::string>>(store.GetString(keyName));
        if (!paths) {
            // Starting empty would lose every stored value without a word: the nodes are still
            // in the store, each with its type entry.
            paths = StoredPaths();
            LogIndexRebuilt("does not decode", paths->size());
        }
    } else if (std::vector<std::string> stored = StoredPaths(); !stored.empty()) {
        // An index missing from a store without nodes is just a first start, so it is reported
        // only when nodes were found. The count is read before the list is moved away.
        LogIndexRebuilt("is missing", stored.size());
        paths = std::move(stored);
    }
    if (paths) {
        for (const std::string& path : *paths) {
            // A path listed twice is read once and keeps its first node.
            if (state.dictionary.count(path)) continue;
            Node node(path);
            // A node whose entries cannot be read is left out of the tree, so the next tree write
            // no longer lists its path.
            if (node.Read()) state.dictionary.emplace(path, std::move(node));
        }
        engine::Log::Info("Prefs loaded with " + std::to_string(state.dictionary.size()) + " nodes.");
    } else {
        engine::Log::Info("No Prefs data.");
    }

    // Has to come after the nodes are loaded, as the stored time is one of them. SetPlaytime also
    // restarts the clock, so the time before this point is not added to the total.
    float seconds = 0;
    local().LoadData("playtime", seconds, 0.0f);
    SetPlaytime(seconds);
}

float Prefs::playtime() {
    PrefsState& state = PrefsState::Current();
    double now = UnscaledNow();
    // Adds the time since the last check and moves the check forward, so asking twice never counts
    // a span twice. With a total of 100, a last check at 20 and now at 25 it gives 105, and a
    // second call at 25 adds 0. The difference is taken in double, where a long running time loses
    // less precision than in float.
    state.playtime += float(now - state.lastPlaytimeCheck);
    state.lastPlaytimeCheck = now;
    return state.playtime;
}

void Prefs::SetPlaytime(float seconds) {
    PrefsState& state = PrefsState::Current();
    state.playtime = seconds;
    state.lastPlaytimeCheck = UnscaledNow();
}

void Prefs::DeleteAllNode() {
    // The running total lives in the state and not in a node. Without this reset the next tree
    // write would store the old time again after the deletion.
    SetPlaytime(0);
    local().Delete();
}

void Prefs::ApplyNodes(std::vector<Node> nodes) {
    PrefsState& state = PrefsState::Current();
    // The old entries go first, so paths that are not among the new nodes cannot remain in the
    // store.
    Store().DeleteAll();
    state.dictionary.clear();
    for (Node& node : nodes) {
        // A node without a path has no place in the tree and is refused like a repeated one; the
        // rest are still applied.
        if (!node.path || state.dictionary.count(*node.path)) {
            engine::Log::Error("Error at loading: " + node.path.value_or(""));
            continue;
        }
        std::string key = *node.path;
        state.dictionary.emplace(std::move(key), std::move(node));
    }
    // The applied nodes' play time wins: the session clock restarts from it before the write,
    // which stores the clock over local/playtime (otherwise this session's time would replace
    // the loaded one).
    float seconds = 0;
    local().LoadData("playtime", seconds, 0.0f);
    SetPlaytime(seconds);
    ForceOverwrite();

    // The write stored the time as it stood when it began. The clock restarts from that figure, so
    // the time spent writing and flushing is not counted.
    local().LoadData("playtime", seconds, 0.0f);
    SetPlaytime(seconds);
}

void Prefs::LoadText(std::string_view text) { ApplyNodes(TextToNodes(text)); }

// -----------------------------------------------------------------------------------------------
// [SECTION] tree writing and the write lock
// -----------------------------------------------------------------------------------------------

void Prefs::Write(bool saveImmediate) {
    // Comes before the loop because saving may add the play time node to the map. It is then in
    // place when the index is built, and the map does not grow while it is being walked.
    local().SaveData("playtime", playtime());

    PrefsState& state = PrefsState::Current();
    std::vector<std::string> index;
    index.reserve(state.dictionary.size());
    for (auto& [path, node] : state.dictionary) {
        if (!node.isDeleted) {
            // Nodes that are not pending are skipped, as their value has already gone through;
            // ForceOverwrite sets ignorePending to have them written all the same.
            if (node.isPending || state.ignorePending) node.Write();
        } else if (!state.writeLock) {
            // The node stays in the map, flagged, until the next Initialize, but it is no longer
            // in use: a later locked write must not list it again (every start would then load
            // a path without entries).
            node.Delete();
            node.isUsed = false;
            continue;
        }
        // A node flagged deleted under the lock also gets here and stays listed, because its
        // entries are still in the store until an unlocked write removes them.
        if (node.isUsed) index.push_back(path);
    }
    // Written after the loop, so the index reflects the deletions just made.
    Store().SetString(keyName, Serialize(index));
    if (saveImmediate) {
        // A store that cannot save was told at launch (saveBlock); this is a flush that failed
        // later, already in the log.
        if (engine::KeyValueStore& store = Store(); !store.Flush() && store.CanSave()) state.flushFailed = true;
    }
}

void Prefs::ForceWrite() {
    PrefsState& state = PrefsState::Current();
    // The earlier lock state is put back at the end, so a caller that held the lock still holds it
    // and one that did not stays unlocked.
    bool wasLocked = state.writeLock;
    state.writeLock = false;
    Write(true);
    state.writeLock = wasLocked;
}

void Prefs::ForceOverwrite() {
    PrefsState& state = PrefsState::Current();
    bool wasLocked = state.writeLock;
    state.writeLock = false;
    // Makes Write store every node not flagged deleted, pending or not. ApplyNodes needs this
    // because it has just emptied the store.
    state.ignorePending = true;
    Write(true);
    state.writeLock = wasLocked;
    state.ignorePending = false;
}

void Prefs::LockWriting() {
    PrefsState& state = PrefsState::Current();
    // The lock is a flag and not a counter: locking twice has no further effect, and a single
    // unlock releases it.
    if (state.writeLock) return;
    state.writeLock = true;
    // Runs with the lock already on, so it refreshes the index entry while flagged deletions stay
    // deferred.
    Write(false);
}

void Prefs::UnlockWriting() {
    PrefsState& state = PrefsState::Current();
    if (!state.writeLock) return;
    // Cleared before the write, which would otherwise still hold the deferred changes back. They
    // reach the store here but are not flushed to disk.
    state.writeLock = false;
    Write(false);
}

void Prefs::UnlockAndWrite() {
    // Without a lock nothing is deferred, and going on would leave writing locked for a caller
    // that never locked it.
    if (!writeLock()) return;
    UnlockWriting();
    LockWriting();
}

bool Prefs::writeLock() { return PrefsState::Current().writeLock; }

// Changes the flag alone. Unlike LockWriting and UnlockWriting it runs no tree write, so deferred
// changes wait for the next one.
void Prefs::SetWriteLock(bool locked) { PrefsState::Current().writeLock = locked; }

std::string Prefs::DebugLabel() { return std::string("writelock : ") + (writeLock() ? "True" : "False"); }

void Prefs::OnDebugGUI(const std::function<void(std::string_view)>& label) {
    // Calling an empty std::function throws, so an empty label draws nothing.
    if (label) label(DebugLabel());
}

void Prefs::ShowDebug() { engine::GameObject::Create("PrefsDebug")->AddComponent<PrefsDebug>(); }
