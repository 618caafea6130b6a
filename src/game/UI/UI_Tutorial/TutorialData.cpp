/*
 * Builds tutorial albums from JSON. LoadLibAsset reads the entry's whole file and passes the text,
 * with the entry's own file lookup, to FromJson, which checks the structure page by page and loads
 * the pictures through LoadPicture. Failures have two levels: a malformed structure drops the
 * whole album and hands the reason back in `error` for LoadLibAsset to log, while a picture that
 * fails to load is logged on the spot and costs only that picture.
 */
#include "game/UI/UI_Tutorial/TutorialData.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "game/Lib/LibEntry.h"

namespace {

// A page's picture file: clamped at its edges, smoothed when scaled.
std::shared_ptr<engine::Texture2D> LoadPicture(const std::string& album, size_t page, const std::string& file,
                                               const std::function<std::string(const std::string&)>& findFile) {
    const std::string where = "Album " + album + ", page " + std::to_string(page) + ": ";
    const std::string path = findFile(file);
    if (path.empty()) {
        engine::Log::Error(where + "the picture " + file + " was not found; the page shows none.");
        return nullptr;
    }
    std::string error;
    std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::LoadFromFile(path, &error);
    if (!texture) {
        engine::Log::Error(where + "cannot read the picture " + path + ": " + error);
        return nullptr;
    }
    texture->name = file;
    texture->wrapMode = engine::WrapMode::Clamp;
    texture->filterMode = engine::FilterMode::Bilinear;
    texture->Apply(/*makeNoLongerReadable=*/true);  // only drawn: no CPU copy once uploaded
    return texture;
}

}  // namespace

std::shared_ptr<TutorialData> TutorialData::FromJson(const std::string& name, std::string_view json,
                                                     const std::function<std::string(const std::string&)>& findFile,
                                                     std::string& error) {
    // With exceptions off, a syntax error comes back as a discarded value, so the test below has
    // to come before any lookup in `doc`.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    // An empty array passes and gives an album without pages; UI_Tutorial::Enter closes such an
    // album at once.
    auto pages = doc.find("albumPictures");
    if (pages == doc.end() || !pages->is_array()) {
        error = "no \"albumPictures\" array";
        return nullptr;
    }
    auto album = std::make_shared<TutorialData>();
    album->name = name;
    // Pages are numbered from 0 in messages: a bad second item reads "page 1: not an object". Any
    // such return also discards the pages already built.
    for (size_t i = 0; i < pages->size(); ++i) {
        const nlohmann::json& item = (*pages)[i];
        const std::string where = "page " + std::to_string(i) + ": ";
        if (!item.is_object()) {
            error = where + "not an object";
            return nullptr;
        }
        // Copies an optional string. A missing or null key counts as success and leaves `out`
        // untouched, here still empty; only a value of another type fails, and `error` is then
        // already set, so callers just return nullptr.
        auto text = [&](const nlohmann::json& object, const char* key, std::string& out) {
            auto it = object.find(key);
            if (it == object.end() || it->is_null()) return true;
            if (!it->is_string()) {
                error = where + "\"" + key + "\" is not a string";
                return false;
            }
            out = it->get<std::string>();
            return true;
        };
        AlbumPicture page;
        std::string en, jp;
        if (auto texture = item.find("texture"); texture != item.end() && !texture->is_null()) {
            // A plain string names the picture of every language.
            if (texture->is_string()) {
                en = texture->get<std::string>();
            } else if (texture->is_object()) {
                if (!text(*texture, "en", en) || !text(*texture, "jp", jp)) return nullptr;
            } else {
                error = where + "\"texture\" is neither a file name nor {\"en\", \"jp\"}";
                return nullptr;
            }
        }
        if (!text(item, "SLID_subtitle", page.SLID_subtitle) ||
            !text(item, "webglJapaneseTranslation", page.webglJapaneseTranslation))
            return nullptr;
        if (!en.empty()) page.pictureEn = LoadPicture(name, i, en, findFile);
        if (!jp.empty()) page.pictureJp = LoadPicture(name, i, jp, findFile);
        // These raw pointers borrow from the shared handles beside them. Moving the page into the
        // vector moves the handles, not the textures, so the pointers stay valid as long as the
        // page keeps its handles.
        page.texture.en = page.pictureEn.get();
        page.texture.jp = page.pictureJp.get();
        album->albumPictures.push_back(std::move(page));
    }
    return album;
}

std::shared_ptr<TutorialData> TutorialData::LoadLibAsset(const LibEntry& entry) {
    std::ifstream file(entry.path, std::ios::binary);
    if (entry.path.empty() || !file) {
        engine::Log::Error("Lib: the album " + entry.id + " has no readable file (" + entry.file + ").");
        return nullptr;
    }
    std::stringstream text;
    // An empty file leaves the text empty, which FromJson then rejects as "not a JSON object".
    text << file.rdbuf();
    std::string error;
    auto album = FromJson(entry.id, text.str(), [&entry](const std::string& f) { return entry.FindFile(f); }, error);
    if (!album) engine::Log::Error("Lib: the album " + entry.id + " (" + entry.path + "): " + error);
    return album;
}
