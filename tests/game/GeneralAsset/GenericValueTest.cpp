/*
 * Turns dates, languages, string lists and node lists into text and back, and checks what the
 * readers do with text they cannot use. Readers return an optional-like result, so a failure shows
 * as an absent value, and the captured log tells missing text (no error) from broken text (one
 * error). Fixture files supply streams that the code under test did not write itself.
 */
#include "game/GeneralAsset/Serialization/GenericValue.h"

#include <gtest/gtest.h>

#include "NrbfFixture.h"
#include "support/LogCapture.h"

namespace {

TEST(GenericValue, PadsToTheCapacityOfAGrowableBuffer) {
    // Nothing written needs no buffer; otherwise the capacity starts at 256 and doubles until the
    // data fits. So 257 gives 512, and 40824 passes 32768 and lands on 65536.
    const std::pair<size_t, size_t> cases[] = {{0, 0},     {1, 256},    {134, 256},   {256, 256},
                                               {257, 512}, {408, 512},  {513, 1024},  {40824, 65536}};
    for (const auto& [written, capacity] : cases) EXPECT_EQ(MemoryStreamCapacity(written), capacity) << written;
    const std::vector<uint8_t> stream = {1, 2, 3};
    const auto padded = GenericTextToStream(StreamToGenericText(stream));
    ASSERT_TRUE(padded);
    // Three bytes come back as 256: the data first, then zeros up to the capacity.
    ASSERT_EQ(padded->size(), 256u);
    EXPECT_EQ((*padded)[2], 3);
    EXPECT_EQ((*padded)[255], 0);
}

TEST(GenericValue, ReadsTheFixturesTextForms) {
    testing_support::LogCapture log;
    EXPECT_EQ(DeserializeLanguageType(nrbf_fixture::Text("language_jp.base64.txt")), LanguageType::Jp);
    // The expected strings come from the binary fixture, so the text and binary forms have to
    // agree.
    EXPECT_EQ(DeserializeStringList(nrbf_fixture::Text("string_list.base64.txt")),
              nrbf_fixture::StringsOf("string_list.bin"));
    EXPECT_EQ(log.ErrorCount(), 0u) << log.Dump();
}

TEST(GenericValue, RoundTripsEveryGraph) {
    const DateTime stamp{638452197020000000, DateTimeKind::Utc};
    EXPECT_EQ(DeserializeDateTime(Serialize(stamp)), stamp);
    EXPECT_EQ(DeserializeLanguageType(Serialize(LanguageType::Id)), LanguageType::Id);
    const std::vector<std::string> strings = {"global/Option/language", ""};
    EXPECT_EQ(DeserializeStringList(Serialize(strings)), strings);
    const std::vector<NodeFields> nodes = nrbf_fixture::NodesOf("node_list_basic.bin");
    const auto back = DeserializeNodeList(Serialize(nodes));
    ASSERT_TRUE(back);
    EXPECT_TRUE(nrbf_fixture::SameBits(*back, nodes));
}

TEST(GenericValue, EmptyTextIsAbsentWithoutAnError) {
    testing_support::LogCapture log;
    EXPECT_FALSE(DeserializeLanguageType(""));
    EXPECT_FALSE(DeserializeStringList(""));
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST(GenericValue, GarbageIsAbsentWithAnError) {
    const char* texts[] = {"not base64!", "AAAA", "QUJD", "AAEAAAD/////AQAAAAAAAAAL"};
    for (const char* text : texts) {
        // A fresh capture for each text keeps the count per text; a shared one would reach 2 on
        // the second.
        testing_support::LogCapture log;
        EXPECT_FALSE(DeserializeStringList(text)) << text;
        EXPECT_EQ(log.ErrorCount(), 1u) << text << log.Dump();
    }
    // A language where a date is expected: a stream of another type.
    testing_support::LogCapture log;
    // The stream itself is well formed here, so the error has to come from the type check, not
    // from decoding.
    EXPECT_FALSE(DeserializeDateTime(Serialize(LanguageType::Jp)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a System.DateTime"));
}

}  // namespace
