#pragma once
// The preference tree: everything the game remembers, as typed values under slash-separated
// paths ("local/Stage/stage_017/bestScore"). A Prefs is only a handle on a path; the values live
// in one map per World, and every write goes through at once to the World's key-value store
// (two entries per value: the value under its path, its type tag under path + "_type").
// The store reaches the disk only on a flushing tree write (Write(true)).
//
// Two roots: local() holds the player's progress, global() the device's settings.
//
//     Prefs stage = Prefs::local().Child("Stage").Child(name);
//     stage.SaveData("bestScore", 98765);
//     int32_t best; stage.LoadData("bestScore", best, 0);
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "game/GeneralAsset/Save/PrefsCodec.h"
#include "game/GeneralAsset/Save/PrefsFlag.h"

class IPrefData;
class lstring;
struct PrefsImage;

class Prefs {
public:
    class Node;

    // --- the handle ---

    explicit Prefs(std::string address) : address(std::move(address)) {}

    // The full path of the handle, without a trailing slash.
    std::string address;

    // The two roots: "local" (progress) and "global" (settings).
    static const Prefs& local();
    static const Prefs& global();

    // A handle on address + "/" + id. Makes no node.
    Prefs Child(std::string_view id) const;

    // Store a value at address + "/" + id, creating the node, and write it through (deferred
    // while writing is locked). A null string, flag, IPrefData does nothing; "" is stored.
    void SaveData(const std::string& id, int32_t value) const;
    void SaveData(const std::string& id, bool value) const;
    void SaveData(const std::string& id, float value) const;
    void SaveData(const std::string& id, const glm::vec4& value) const;
    void SaveData(const std::string& id, const std::string& value) const;
    void SaveData(const std::string& id, const char* value) const;
    void SaveData(const std::string& id, const std::optional<std::string>& value) const;
    void SaveData(const std::string& id, const PrefsFlag& value) const;
    void SaveData(const std::string& id, const PrefsFlag* value) const;
    void SaveData(const std::string& id, const IPrefData& value) const;
    void SaveData(const std::string& id, const IPrefData* value) const;
    // Any value the binary object encoding carries, stored as Base64 text ("generic").
    template <PrefsSerializable T>
    void SaveData(const std::string& id, const T& value) const;

    // Read the value at address + "/" + id: true when the node exists and yields a value,
    // otherwise `value` = `failsafe` and false. The node's tag is not checked: each overload
    // reads the field its own kind uses (an "int" node read as float gives 0 and true).
    bool LoadData(const std::string& id, int32_t& value, int32_t failsafe = 0) const;
    bool LoadData(const std::string& id, bool& value, bool failsafe = false) const;
    bool LoadData(const std::string& id, float& value, float failsafe = 0) const;
    bool LoadData(const std::string& id, glm::vec4& value, glm::vec4 failsafe = glm::vec4(0)) const;
    bool LoadData(const std::string& id, std::string& value, std::string failsafe = {}) const;
    // A flag's stored name and count (Flag::Load makes the player's flag of it).
    bool LoadData(const std::string& id, PrefsFlag& value, const PrefsFlag& failsafe) const;
    // Fills the caller's object; on a miss it takes the failsafe's state (when one is given).
    bool LoadData(const std::string& id, IPrefData& value, const IPrefData* failsafe = nullptr) const;
    template <PrefsSerializable T>
    bool LoadData(const std::string& id, T& value, T failsafe = T{}) const;

    // Whether a node exists at address + "/" + id (one flagged deleted under the lock counts).
    bool HasData(const std::string& id) const;

    // Deletes every node whose path begins with `address` (a plain prefix test: "local/Stage"
    // also takes "local/Stage2/x"). Under the lock the nodes are only flagged.
    void Delete() const;

    // Copies every node under this handle to the same relative path under `newAddress`; the
    // copies are written by the next tree write.
    void Clone(const std::string& newAddress) const;

    // An image as a "string" node holding the Base64 of its PNG encoding. A null image does
    // nothing. LoadTexture2D gives a blank 1x1 image and true for a missing id, and false when
    // the stored text is not an image.
    void SaveTexture2D(const std::string& id, const PrefsImage* image) const;
    bool LoadTexture2D(const std::string& id, PrefsImage& image) const;

    // --- the tree (per World) ---

    // The node at `path`, or nullptr. Borrowed: valid until the tree next changes.
    static Node* GetNode(std::string_view path);
    // Every node, in no particular order. Borrowed as GetNode.
    static std::vector<Node*> AllNodes();

    // Loads the tree from the key-value store (start-up). May run again: it always starts from
    // an empty tree, and creates the "PrefsWriter" object only once. A missing or undecodable
    // index entry, with nodes in the store, is an error: the tree is rebuilt from the store's
    // type entries. A listed node whose entries cannot hold it is an error and left out.
    static void Initialize();

    // Total play time in seconds, counted on the unscaled clock; stored at local/playtime by
    // every tree write.
    static float playtime();
    static void SetPlaytime(float seconds);

    // Progress reset: play time 0 and local().Delete(). Settings stay.
    static void DeleteAllNode();

    // Replaces the whole tree, and every entry of the key-value store, with `nodes`, writes them
    // and flushes. A repeated path keeps its first node ("Error at loading: " + path). The play
    // time becomes the nodes' local/playtime (0 without one) and runs on from there.
    static void ApplyNodes(std::vector<Node> nodes);
    // ApplyNodes of the nodes of a text export.
    static void LoadText(std::string_view text);
    // Reads the text encoding ("<nodes>" lines); a line that does not parse loses only its node,
    // with an error in the log naming its path, line number and why.
    static std::vector<Node> TextToNodes(std::string_view text);
    // The same, the errors given to the caller instead of the log.
    static std::vector<Node> TextToNodes(std::string_view text, std::vector<std::string>* errors);

    // The generic value encoding: Base64 of the binary object encoding, padded with zero bytes to
    // the capacity of the buffer it was written into. Deserialize gives T{} for an empty text or
    // any failure.
    template <PrefsSerializable T>
    static std::string Serialize(const T& value);
    template <PrefsSerializable T>
    static T Deserialize(std::string_view text);
    // As Deserialize, but nothing on failure.
    template <PrefsSerializable T>
    static std::optional<T> TryDeserialize(std::string_view text);

    // The index entry: the paths of every node in use at the last tree write.
    static constexpr const char* keyName = "playerPrefsDictionary";

    // --- whether this run saves ---

    // Why nothing of this run reaches the disk (the tree still works, in memory):
    enum class SaveBlock {
        None,              // saving works
        InUseElsewhere,    // another running game holds the data folder
        FolderUnlockable,  // the data folder cannot be locked, so a second game would go unseen:
                           // this one only reads, as a second game does
        PathTooLong,       // the data folder's path is too long for the store
        StoreUnwritable,   // the store could not be opened for writing at launch (a full disk,
                           // an I/O error, a read-only folder): it was left as it was
    };
    // Opens the store (taking the data folder's lock) when nothing has yet, so a launch can ask
    // first thing. The answer holds for the whole run: a later launch tries again.
    static SaveBlock saveBlock();
    static bool IsSaving() { return saveBlock() == SaveBlock::None; }
    // The one message to show the player while saveBlock() is not None, in the three languages
    // (empty texts while saving works).
    static lstring saveDisabledReason();
    static lstring saveDisabledReason(SaveBlock block);
    // A flushing tree write whose flush failed although the store opened for writing (the disk
    // filled during play, a store whose writes fail): what was saved since the last good flush
    // may be lost. The first one of a run is told to the player, once, with the words of a store
    // that cannot be written (saveDisabledReason(StoreUnwritable)); TakeSaveFailureNotice gives
    // that message the first time it is asked after such a failure, and nothing ever after.
    static bool FlushFailedThisRun();
    static std::optional<lstring> TakeSaveFailureNotice();

    // --- tree writing and the write lock ---

    // Brings the key-value store in line with the tree: play time, pending nodes, deferred
    // deletions, the index entry. `saveImmediate` also flushes the store to disk.
    static void Write(bool saveImmediate);
    // A flushing write that passes through the lock for its duration.
    static void ForceWrite();
    // A flushing write through the lock that rewrites every node.
    static void ForceOverwrite();
    // While locked, node writes and deletions are deferred to the next unlocked tree write.
    static void LockWriting();
    static void UnlockWriting();
    // Only when locked: lets every deferred write through, then locks again.
    static void UnlockAndWrite();
    static bool writeLock();
    static void SetWriteLock(bool locked);

    // Draws the lock state as one label, "writelock : True" or "writelock : False", through
    // `label` (the debug overlay's text call). ShowDebug creates the "PrefsDebug" object that
    // calls it on every GUI pass.
    static void OnDebugGUI(const std::function<void(std::string_view)>& label);
    static std::string DebugLabel();
    static void ShowDebug();

private:
    // Paths of the nodes the store holds: every string entry P + "_type" with a tag the tree
    // writes. In the store's key order.
    static std::vector<std::string> StoredPaths();
    std::string PathOf(const std::string& id) const;
    // The node at PathOf(id), created when missing; a node flagged deleted is revived.
    Node& NodeForSave(const std::string& id) const;
    const Node* NodeForLoad(const std::string& id) const;
    void SaveGeneric(const std::string& id, std::string serialized) const;
};

// Node.h also holds the template definitions of this class.
#include "game/GeneralAsset/Save/Node.h"
