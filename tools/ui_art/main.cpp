// ui_art: paints the interface's widget sprites and icons into OUT/ui/ as PNG files, and the
// game's desktop icon at every size into ICONS/hicolor/.
//   ui_art --out DIR            every picture of the interface
//   ui_art --list               the interface's files, one a line (relative to DIR)
//   ui_art --out DIR --only F   only the pictures whose file name contains F (quick when tuning)
//   ui_art --icons DIR          the application icon, DIR/hicolor/<N>x<N>/apps/tosspan.png
// Deterministic: the pictures are drawn from shapes only, with no randomness.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "AppIcon.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    std::string out, only, icons;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc)
            out = argv[++i];
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            only = argv[++i];
        else if (std::strcmp(argv[i], "--icons") == 0 && i + 1 < argc)
            icons = argv[++i];
        else if (std::strcmp(argv[i], "--list") == 0)
            list = true;
        else {
            std::fprintf(stderr, "usage: ui_art --out DIR [--only NAME] | --icons DIR | --list\n");
            return 2;
        }
    }
    const auto art = ui_art::AllArt();
    if (list) {
        for (const auto& a : art) std::printf("%s\n", a.file.c_str());
        return 0;
    }
    if (!icons.empty()) {
        for (const auto& a : ui_art::AppIcons()) {
            std::filesystem::path path = std::filesystem::path(icons) / a.file;
            std::error_code ec;
            std::filesystem::create_directories(path.parent_path(), ec);
            if (!a.paint().SavePng(path.string())) {
                std::fprintf(stderr, "ui_art: cannot write %s\n", path.string().c_str());
                return 1;
            }
        }
        if (out.empty()) return 0;
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: ui_art --out DIR [--only NAME] | --icons DIR | --list\n");
        return 2;
    }
    for (const auto& a : art) {
        if (!only.empty() && a.file.find(only) == std::string::npos) continue;
        std::filesystem::path path = std::filesystem::path(out) / a.file;
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        try {
            if (!a.paint().SavePng(path.string())) {
                std::fprintf(stderr, "ui_art: cannot write %s\n", path.string().c_str());
                return 1;
            }
        } catch (const std::exception& e) {
            // The lettered pictures need their fonts (fonts-mplus).
            std::fprintf(stderr, "ui_art: %s: %s\n", a.file.c_str(), e.what());
            return 1;
        }
    }
    return 0;
}
