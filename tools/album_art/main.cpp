// album_art: photographs the game's scene and paints the tutorial albums' and the story's
// pictures into OUT/album/ and OUT/story/ as PNG files.
//   album_art --out DIR            every picture
//   album_art --list               the files it writes, one a line (relative to DIR), and what they show
//   album_art --out DIR --only F   only the pictures whose file name contains F (quick when tuning)
// Deterministic: fixed seeds and fixed frame lengths; the photographs come from an offscreen GL
// context (Mesa's software renderer where there is no GPU).
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "Overlay.h"
#include "Pictures.h"
#include "Studio.h"

int main(int argc, char** argv) {
    std::string out, only;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc)
            out = argv[++i];
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            only = argv[++i];
        else if (std::strcmp(argv[i], "--list") == 0)
            list = true;
        else {
            std::fprintf(stderr, "usage: album_art --out DIR [--only NAME] | --list\n");
            return 2;
        }
    }
    const auto pictures = album_art::AllPictures();
    if (list) {
        for (const auto& p : pictures) std::printf("%s\t%s\n", p.file.c_str(), p.what.c_str());
        return 0;
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: album_art --out DIR [--only NAME] | --list\n");
        return 2;
    }
    // The interface's pictures that the album pictures show come from the same asset folder.
    album_art::SetAssetFolder(out);
    std::string error;
    if (!album_art::OpenStudio(error)) {
        std::fprintf(stderr, "album_art: no offscreen GL context: %s\n", error.c_str());
        return 1;
    }
    for (const auto& p : pictures) {
        if (!only.empty() && p.file.find(only) == std::string::npos) continue;
        std::filesystem::path path = std::filesystem::path(out) / p.file;
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        try {
            if (!p.paint().SavePng(path.string())) {
                std::fprintf(stderr, "album_art: cannot write %s\n", path.string().c_str());
                return 1;
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "album_art: %s: %s\n", p.file.c_str(), e.what());
            return 1;
        }
    }
    return 0;
}
