#pragma once
// A tutorial album: its pages in order. An item of the asset library's tutorialData list,
// found by the album's name ("First", "Move", "Flip", "Dish", "Bake"):
//
//     const auto album = Lib::instance()->tutorialData().GetByID("Move");
//
// The album's file is JSON (format in docs/tutorial-format.md):
//
//     {"albumPictures": [
//         {"texture": {"en": "album/move_1.png", "jp": "album/move_1_jp.png"},
//          "SLID_subtitle": "Tutorial_Move001"}, ...]}
//
// Picture files are looked up under the library's asset roots and loaded with the album.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/UI/UI_Tutorial/AlbumPicture.h"

struct LibEntry;

class TutorialData : public engine::Object {
public:
    std::vector<AlbumPicture> albumPictures;

    // Reads an album named `name`; its picture files are found with `findFile` (relative name ->
    // path, "" when absent). Nothing, with the reason in `error`, for a text that is no album.
    // A picture that cannot be found or read is logged as an error and its page has none.
    static std::shared_ptr<TutorialData> FromJson(const std::string& name, std::string_view json,
                                                  const std::function<std::string(const std::string&)>& findFile,
                                                  std::string& error);
    // The library's loader: the entry's file read with FromJson, named by the entry's id.
    static std::shared_ptr<TutorialData> LoadLibAsset(const LibEntry& entry);
};
