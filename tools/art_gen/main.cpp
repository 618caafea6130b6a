// art_gen: paints every texture of the game into PNG files.
//
//     art_gen --manifest assets/art/textures.json --out <asset root>
//             [--foods assets/foods] [--only ID] [--sheet docs/art-contact-sheet.png]
//
// The manifest names each texture, its file (relative to the asset root), size and seed; this
// tool knows how to paint each id (Recipe.h). Both must agree: an id without a recipe or a
// recipe without an entry fails the run, so the build stops instead of shipping a missing
// texture. The food folder gives the food outlines the food textures are fitted to. Output is
// deterministic: the same manifest and food data give the same bytes.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ContactSheet.h"
#include "Recipe.h"

namespace {

struct Job {
    std::string id, file;
    bool alpha = false;
    art::RecipeContext context;
    const art::Recipe* recipe = nullptr;
    art::Image image;
};

}  // namespace

int main(int argc, char** argv) {
    std::string manifestPath, outDir, foodDir, only, sheetPath;
    bool badFlag = (argc - 1) % 2 != 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--manifest")
            manifestPath = argv[i + 1];
        else if (flag == "--out")
            outDir = argv[i + 1];
        else if (flag == "--foods")
            foodDir = argv[i + 1];
        else if (flag == "--only")
            only = argv[i + 1];
        else if (flag == "--sheet")
            sheetPath = argv[i + 1];
        else
            badFlag = true;
    }
    if (badFlag || manifestPath.empty() || outDir.empty()) {
        std::fprintf(
            stderr,
            "usage: art_gen --manifest textures.json --out DIR [--foods DIR] [--only ID] [--sheet PNG]\n");
        return 2;
    }
    std::ifstream file(manifestPath);
    const nlohmann::json manifest = nlohmann::json::parse(file, nullptr, false);
    if (manifest.is_discarded() || !manifest.contains("textures") || !manifest["textures"].is_array()) {
        std::fprintf(stderr, "art_gen: %s is not a texture manifest\n", manifestPath.c_str());
        return 1;
    }

    art::FoodShapes foods;
    if (!foodDir.empty()) {
        std::string warnings;
        foods = art::LoadFoodShapes(foodDir, &warnings);
        if (!warnings.empty()) std::fprintf(stderr, "art_gen: %s", warnings.c_str());
    }

    const art::RecipeTable recipes = art::AllRecipes();
    bool ok = true;
    std::set<std::string> seen;
    std::vector<Job> jobs;
    for (const auto& entry : manifest["textures"]) {
        Job job;
        try {
            job.id = entry.value("id", "");
            job.file = entry.value("file", "");
            job.alpha = entry.value("alpha", false);
            job.context.width = entry.value("width", 0);
            job.context.height = entry.value("height", 0);
            job.context.seed = entry.value("seed", 1u);
        } catch (const nlohmann::json::exception& error) {
            std::fprintf(stderr, "art_gen: malformed texture entry %s: %s\n", entry.dump().c_str(),
                         error.what());
            ok = false;
            continue;
        }
        job.context.foods = &foods;
        if (!seen.insert(job.id).second) {
            std::fprintf(stderr, "art_gen: texture %s is listed twice\n", job.id.c_str());
            ok = false;
            continue;
        }
        auto recipe = recipes.find(job.id);
        if (recipe == recipes.end()) {
            std::fprintf(stderr, "art_gen: no recipe paints %s\n", job.id.c_str());
            ok = false;
            continue;
        }
        if (job.file.empty() || job.context.width < 1 || job.context.height < 1 || job.context.width > 4096 ||
            job.context.height > 4096) {
            std::fprintf(stderr, "art_gen: texture %s needs a file and a size of 1..4096\n", job.id.c_str());
            ok = false;
            continue;
        }
        job.recipe = &recipe->second;
        if (only.empty() || only == job.id) jobs.push_back(std::move(job));
    }
    for (const auto& [id, recipe] : recipes)
        if (!seen.count(id)) {
            std::fprintf(stderr, "art_gen: recipe %s has no manifest entry\n", id.c_str());
            ok = false;
        }
    if (!only.empty() && jobs.empty()) {
        std::fprintf(stderr, "art_gen: no texture %s in the manifest\n", only.c_str());
        ok = false;
    }
    if (!ok) return 1;

    // Textures are independent: paint them on a few threads. Each job only touches its own
    // image, so the result does not depend on the schedule.
    const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&jobs, w, workers] {
            for (size_t i = w; i < jobs.size(); i += workers)
                jobs[i].image = (*jobs[i].recipe)(jobs[i].context);
        });
    for (auto& t : pool) t.join();

    for (const Job& job : jobs) {
        if (job.image.width() != job.context.width || job.image.height() != job.context.height) {
            std::fprintf(stderr, "art_gen: recipe %s painted %dx%d, the manifest says %dx%d\n",
                         job.id.c_str(), job.image.width(), job.image.height(), job.context.width,
                         job.context.height);
            ok = false;
            continue;
        }
        const std::filesystem::path path = std::filesystem::path(outDir) / job.file;
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        if (!job.image.WritePng(path.string(), job.alpha)) {
            std::fprintf(stderr, "art_gen: cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    if (ok && !sheetPath.empty()) {
        std::vector<art::SheetEntry> entries;
        for (const Job& job : jobs) entries.push_back({job.id, job.image});
        if (!art::MakeContactSheet(entries).WritePng(sheetPath, false)) {
            std::fprintf(stderr, "art_gen: cannot write %s\n", sheetPath.c_str());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
