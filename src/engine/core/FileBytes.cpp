#include "engine/core/FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path, std::string* error) {
    auto fail = [&](const char* what) -> std::optional<std::vector<uint8_t>> {
        if (error) *error = std::string(what) + " " + path + ": " + std::strerror(errno);
        return std::nullopt;
    };
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return fail("cannot open");
    std::vector<uint8_t> bytes;
    // The size is a hint (a file can change while it is read): read until the end either way.
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        const long size = std::ftell(file.get());
        if (size > 0) bytes.reserve(static_cast<size_t>(size));
        std::rewind(file.get());
    }
    uint8_t chunk[65536];
    while (size_t n = std::fread(chunk, 1, sizeof chunk, file.get())) bytes.insert(bytes.end(), chunk, chunk + n);
    if (std::ferror(file.get())) return fail("cannot read");
    return bytes;
}

}  // namespace engine
