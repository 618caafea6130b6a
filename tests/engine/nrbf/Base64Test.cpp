/*
 * Checks Base64 encoding and decoding against known pairs, then the decoder's tolerance for white
 * space and its refusal of bad input.
 */
#include "engine/nrbf/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::vector<uint8_t> Of(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesTheStandardVectors) {
    // RFC 4648, section 10.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(engine::Base64Encode(Of(plain)), encoded);
        EXPECT_EQ(engine::Base64Decode(encoded), Of(plain));
    }
    // These bits split into the six-bit groups 62, 63, 62, 63, which covers both non-alphanumeric
    // symbols.
    const std::vector<uint8_t> high = {0xFB, 0xFF, 0xBF};
    EXPECT_EQ(engine::Base64Encode(high), "+/+/");
}

TEST(Base64, DecodesAsFromBase64StringDoes) {
    EXPECT_EQ(engine::Base64Decode(" Zm9v\r\nYmE=\t"), Of("fooba"));
    // Covers bad lengths, misplaced padding and foreign characters.
    for (const char* bad : {"Zm9", "Zm9vY", "Z===", "Zg=a", "Zg==Zg==", "Zm-v", "Zm9v!", "=Zm9"}) {
        EXPECT_FALSE(engine::Base64Decode(bad)) << bad;
    }
}

}  // namespace
