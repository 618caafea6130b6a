#include "engine/core/AssetPaths.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {
std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

// Whether `folder` lies in the build tree this binary was built in: only then are the build's
// and the source tree's assets its own. A copy anywhere else is an installed game, even when its
// asset folder has gone.
bool InBuildTree(const std::filesystem::path& folder) {
#ifdef TOSSPAN_BUILD_TREE
    // Both resolved: the executable's folder comes from /proc/self/exe, free of symbolic links.
    std::error_code ec;
    std::filesystem::path tree = std::filesystem::weakly_canonical(TOSSPAN_BUILD_TREE, ec);
    if (ec) tree = std::filesystem::path(TOSSPAN_BUILD_TREE).lexically_normal();
    std::filesystem::path at = std::filesystem::weakly_canonical(folder, ec);
    if (ec) at = folder.lexically_normal();
    const std::filesystem::path relative = at.lexically_relative(tree);
    return !relative.empty() && *relative.begin() != "..";
#else
    (void)folder;
    return true;
#endif
}
}  // namespace

std::vector<std::filesystem::path> AssetRoots() {
    std::vector<std::filesystem::path> candidates;
    if (const char* env = std::getenv("TOSSPAN_ASSETS"); env && *env) {
        std::string list = env;
        size_t start = 0;
        while (start <= list.size()) {
            size_t end = list.find(':', start);
            if (end == std::string::npos) end = list.size();
            if (end > start) candidates.emplace_back(list.substr(start, end - start));
            start = end + 1;
        }
    }
    // An installed game reads its own assets only, never those of the tree it was built in
    // (which may have moved on, or be gone).
    bool installed = false;
    if (auto exe = ExecutableFolder(); !exe.empty()) {
        installed = !InBuildTree(exe);
        for (auto folder : {exe / "assets", (exe / ".." / "share" / "tosspan" / "assets").lexically_normal()}) {
            std::error_code ec;
            if (std::filesystem::is_directory(folder, ec)) {
                candidates.push_back(folder);
                installed = true;
            }
        }
    }
    if (!installed) {
#ifdef TOSSPAN_BUILT_ASSETS
        candidates.emplace_back(TOSSPAN_BUILT_ASSETS);
#endif
#ifdef TOSSPAN_SOURCE_ASSETS
        candidates.emplace_back(TOSSPAN_SOURCE_ASSETS);
#endif
    }
    std::vector<std::filesystem::path> roots;
    for (auto& c : candidates) {
        std::error_code ec;
        if (std::filesystem::is_directory(c, ec)) roots.push_back(c);
    }
    return roots;
}

std::filesystem::path DataAssetFolder() {
    const std::vector<std::filesystem::path> roots = AssetRoots();
    for (const auto& root : roots) {
        std::error_code ec;
        if (std::filesystem::exists(root / "lib.json", ec)) return root;
    }
    if (!roots.empty()) return roots.front();
    // Nothing at all: where an installed game keeps it, so that a message can name it.
    if (auto exe = ExecutableFolder(); !exe.empty() && !InBuildTree(exe))
        return (exe / ".." / "share" / "tosspan" / "assets").lexically_normal();
    return "assets";
}

std::filesystem::path FindAsset(const std::string& relative) {
    for (auto& root : AssetRoots()) {
        std::error_code ec;
        auto p = root / relative;
        if (std::filesystem::exists(p, ec)) return p;
    }
    return {};
}

}  // namespace engine
