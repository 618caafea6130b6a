/*
 * Checks how layers get names, how names turn into mask bits, and that a new world does not
 * inherit them. Names are added through the current table and read back through LayerMask, so both
 * must see the same data.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "engine/physics/LayerTable.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestWorld;

namespace {

TEST(LayerTable, NamesLayersAndBuildsMasks) {
    TestWorld world;
    LogCapture log;
    LayerTable& layers = LayerTable::Current();
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(layers.Add("Pan"), 1);
    EXPECT_EQ(layers.Add("Pan"), 1);  // already named
    EXPECT_TRUE(layers.SetName(8, "Food"));
    EXPECT_EQ(LayerMask::LayerToName(8), "Food");
    EXPECT_EQ(LayerMask::GetMask({"Pan", "Food"}), (1u << 1) | (1u << 8));
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    // The lookup above returned -1 silently; building a mask from an unknown name adds no bit but
    // does warn.
    EXPECT_EQ(LayerMask::GetMask({"Nothing"}), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No such layer as \"Nothing\""));
    EXPECT_FALSE(layers.SetName(9, "Pan"));  // a name belongs to one layer
    EXPECT_FALSE(layers.SetName(32, "Far"));
    // One error for each of the two refused SetName calls.
    EXPECT_EQ(log.ErrorCount(), 2u);
    EXPECT_EQ(LayerMask::FromLayer(-1), 0u);
}

TEST(LayerTable, EachWorldStartsWithOnlyDefault) {
    {
        TestWorld first;
        LayerTable::Current().Add("Pan");
    }
    // The first world has ended by now, and its "Pan" with it.
    TestWorld second;
    EXPECT_EQ(LayerMask::NameToLayer("Pan"), -1);
}

}  // namespace
