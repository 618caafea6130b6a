#pragma once
// Helpers shared by the nrbf tests: fixture files and small hand-made streams.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/nrbf/Writer.h"

namespace nrbf_test {

inline std::vector<uint8_t> ReadFixture(const std::string& name) {
    std::string path = TOSSPAN_FIXTURE_DIR;
    path += "/nrbf/";
    path += name;
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline std::string ReadFixtureText(const std::string& name) {
    const std::vector<uint8_t> bytes = ReadFixture(name);
    return {bytes.begin(), bytes.end()};
}

// The streams of every fixture file, by name.
inline const char* const kFixtureStreams[] = {
    "node_list_basic.bin", "node_list_empty.bin", "node_list_many.bin", "string_list.bin",
    "language_jp.bin",     "datetime_utc.bin",    "datetime_local.bin", "datetime_unspecified.bin",
};

// A writer that has already written the header (root 1) and library 2 ("Lib").
inline engine::nrbf::Writer StartStream(int32_t rootId = 1) {
    engine::nrbf::Writer writer;
    writer.Header(rootId);
    writer.Library(2, "Lib");
    return writer;
}

}  // namespace nrbf_test
