// Any bytes as a tutorial album: refused with a reason, or an album of that name whose pages
// show no picture (no file is found) and point at none.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "QuietLog.h"
#include "game/UI/UI_Tutorial/TutorialData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto album = TutorialData::FromJson("fuzz", text, [](const std::string&) { return std::string(); }, error);
    if (!album) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (album->name != "fuzz") __builtin_trap();
    for (const AlbumPicture& page : album->albumPictures)
        if (page.pictureEn || page.pictureJp || page.texture.en || page.texture.jp) __builtin_trap();
    return 0;
}
