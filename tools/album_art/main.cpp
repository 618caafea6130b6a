// album_art: photographs the game's scene and paints the tutorial albums' and the story's
// pictures into OUT/album/ and OUT/story/ as PNG files.
//   album_art --out DIR            every picture
//   album_art --list               the files it writes, one a line (relative to DIR), and what they show
//   album_art --out DIR --only F   only the pictures whose file name contains F (quick when tuning)
//   album_art --out DIR --sheet S  also every picture at a third of its size on one page S (PNG)
//   album_art --out DIR --depfile D  also the files it read (the asset folders' and DIR's), as a
//                                  Makefile depfile D of the first picture, for the build
// Deterministic: fixed seeds and fixed frame lengths; the photographs come from an offscreen GL
// context (Mesa's software renderer where there is no GPU).
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "FilesRead.h"
#include "Overlay.h"
#include "Pictures.h"
#include "Studio.h"
#include "engine/core/AssetPaths.h"

int main(int argc, char** argv) {
    album_art::StartNotingReads();
    std::string out, only, sheetFile, depfile;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc)
            out = argv[++i];
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            only = argv[++i];
        else if (std::strcmp(argv[i], "--sheet") == 0 && i + 1 < argc)
            sheetFile = argv[++i];
        else if (std::strcmp(argv[i], "--depfile") == 0 && i + 1 < argc)
            depfile = argv[++i];
        else if (std::strcmp(argv[i], "--list") == 0)
            list = true;
        else {
            std::fprintf(stderr, "usage: album_art --out DIR [--only NAME] [--sheet FILE] [--depfile FILE] | --list\n");
            return 2;
        }
    }
    // Four pictures a row at a third of their size, a margin of 8 pixels.
    const int columns = 4, cell = 8, shrink = 3;
    const int thumbW = album_art::kPictureWidth / shrink, thumbH = album_art::kPictureHeight / shrink;
    const int rows = int((album_art::AllPictures().size() + columns - 1) / columns);
    ui_art::Canvas sheet(columns * (thumbW + cell) + cell, rows * (thumbH + cell) + cell);
    int placed = 0;
    const auto pictures = album_art::AllPictures();
    if (list) {
        for (const auto& p : pictures) std::printf("%s\t%s\n", p.file.c_str(), p.what.c_str());
        return 0;
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: album_art --out DIR [--only NAME] [--sheet FILE] [--depfile FILE] | --list\n");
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
            const ui_art::Canvas picture = p.paint();
            if (!picture.SavePng(path.string())) {
                std::fprintf(stderr, "album_art: cannot write %s\n", path.string().c_str());
                return 1;
            }
            const int x0 = cell + (placed % columns) * (thumbW + cell), y0 = cell + (placed / columns) * (thumbH + cell);
            ++placed;
            for (int y = 0; y < thumbH; ++y)
                for (int x = 0; x < thumbW; ++x) {
                    glm::vec4 sum(0);
                    for (int k = 0; k < shrink * shrink; ++k) {
                        const glm::vec4 c = picture.Get(shrink * x + k % shrink, shrink * y + k / shrink);
                        sum += glm::vec4(glm::vec3(c) * c.w, c.w);
                    }
                    if (sum.w > 0)
                        sheet.Set(x0 + x, y0 + y, glm::vec4(glm::vec3(sum) / sum.w, sum.w / float(shrink * shrink)));
                }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "album_art: %s: %s\n", p.file.c_str(), e.what());
            return 1;
        }
    }
    if (!sheetFile.empty() && !sheet.SavePng(sheetFile)) {
        std::fprintf(stderr, "album_art: cannot write %s\n", sheetFile.c_str());
        return 1;
    }
    if (!depfile.empty()) {
        std::vector<std::string> folders{out};
        for (const auto& root : engine::AssetRoots()) folders.push_back(root.string());
        // What it writes is not what it reads (a picture painted again reads none of its own).
        std::vector<std::string> inputs;
        for (const std::string& file : album_art::FilesReadBelow(folders)) {
            bool written = false;
            for (const auto& p : pictures)
                written = written || std::filesystem::path(file) == std::filesystem::weakly_canonical(std::filesystem::path(out) / p.file);
            if (!written) inputs.push_back(file);
        }
        const std::string first = (std::filesystem::path(out) / pictures.front().file).string();
        if (!album_art::WriteDepfile(depfile, first, inputs)) {
            std::fprintf(stderr, "album_art: cannot write %s\n", depfile.c_str());
            return 1;
        }
    }
    return 0;
}
