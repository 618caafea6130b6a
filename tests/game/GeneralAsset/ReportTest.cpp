/*
 * Pins the exact text a Report builds: its title, then one line per entry, with coloured entries
 * wrapped in tags.
 */
#include "game/GeneralAsset/Basics/Report.h"

#include <gtest/gtest.h>

TEST(Report, LinesAndColourTags) {
    Report report("Title");
    report.Add("plain");
    report.Error("bad");
    report.Warning("careful");
    // Channels are clamped to 0..1, then scaled to 255 and rounded: 0.5 gives 80, 1.5 gives FF, -1
    // gives 00, 0.2 gives 33.
    report.Add("custom", glm::vec4(0.5f, 1.5f, -1, 0.2f));
    EXPECT_EQ(report.GetText(),
              "Title\nplain\n<color=#FF0000FF>bad</color>\n<color=#FFEB04FF>careful</color>"
              "\n<color=#80FF0033>custom</color>");
}
