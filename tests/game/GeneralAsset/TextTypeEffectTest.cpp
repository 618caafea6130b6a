/*
 * Checks the typewriter steps that TextTypeEffect makes from a text: what each step shows, how
 * loud it is and how long it waits. Each step holds the typed part followed by the rest in a fully
 * transparent colour, so the layout does not shift while typing. Hand-written cases fix the rules,
 * and a slow, direct reference then recomputes the steps for thousands of random texts to compare
 * with the real scan.
 */
#include "game/GeneralAsset/Text/TextTypeEffect.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/GeneralAsset/Save/TextPattern.h"

namespace {

std::vector<TypeEffectProfile> Steps(const std::string& text) {
    std::vector<TypeEffectProfile> out;
    for (TypeEffectProfile& step : TextTypeEffect::Iterate(text)) out.push_back(step);
    return out;
}

// The form of a step when no colour tag is open in the typed part; an open one needs a </color>
// before the transparent rest.
std::string Shown(const std::string& typed, const std::string& rest) {
    return typed + "<color=#00000000>" + rest + "</color>";
}

// The steps as the three patterns define them, recounted over the whole typed part and
// stripped from the rest at every step: what the scan must reproduce byte for byte.
std::vector<TypeEffectProfile> ReferenceSteps(const std::string& whole) {
    static const TextPattern opening("<color=.*?>"), closing("</color>"), anyColour("<color=.*?>|</color>");
    std::vector<TypeEffectProfile> out;
    std::string current;
    size_t i = 0;
    while (i < whole.size()) {
        // A tag joins the typed part without a step of its own, so it appears together with the
        // next character. There must be a '>' after each '<': otherwise end is npos, i wraps round
        // to 0 and the loop never ends.
        if (whole[i] == '<') {
            size_t end = whole.find('>', i);
            current += whole.substr(i, end - i + 1);
            i = end + 1;
            continue;
        }
        unsigned char lead = static_cast<unsigned char>(whole[i]);
        // The first byte of a UTF-8 character tells its length: 焼 starts with 0xE7, so it takes 3
        // bytes, and é with 0xC3 takes 2. The minimum keeps a character cut off at the end within
        // the text.
        size_t length = std::min<size_t>(lead < 0xC0   ? 1
                                         : lead < 0xE0 ? 2
                                         : lead < 0xF0 ? 3
                                                       : 4,
                                         whole.size() - i);
        std::string character = whole.substr(i, length);
        TypeEffectProfile step;
        // Clearing the character keeps the asterisk out of the typed part, and it also makes the
        // later checks for space and punctuation fail, so the 0.5 s wait stands.
        if (character == "*") {
            step.wait = 0.5f;
            character.clear();
        }
        current += character;
        std::string rest = whole.substr(i + length), strippedRest;
        size_t from = 0;
        // Colour tags in the rest would override the transparent colour and reveal untyped text,
        // so the pieces between the matches are copied and the matches dropped. Other tags, such
        // as </b>, stay.
        for (const TextPattern::Match& m : anyColour.FindAll(rest)) {
            strippedRest += rest.substr(from, m.offset - from);
            from = m.offset + m.length;
        }
        strippedRest += rest.substr(from);
        step.text = current;
        // One closing tag is added however many colours are open, since the counts are only
        // compared.
        if (opening.FindAll(current).size() > closing.FindAll(current).size()) step.text += "</color>";
        step.text += "<color=#00000000>" + strippedRest + "</color>";
        // Runs last so that a space or punctuation mark replaces the default wait; other
        // characters keep the profile's defaults.
        if (character == " ") {
            step.volume = 0;
            step.wait = 0.03f;
        } else if (character == "," || character == ".") {
            step.wait = 0.1f;
        }
        out.push_back(step);
        i += length;
    }
    return out;
}

TEST(TextTypeEffect, PlainSentenceTypesOneCharacterPerStepWithSilentSpaces) {
    const std::string sentence = "But the spatula flew away!";
    std::vector<TypeEffectProfile> steps = Steps(sentence);
    // Holds because the sentence is plain ASCII without tags or asterisks: one byte, one step.
    ASSERT_EQ(steps.size(), sentence.size());
    for (size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE(k);
        // Every step lays out the whole sentence, the untyped part fully transparent.
        EXPECT_EQ(steps[k].text, Shown(sentence.substr(0, k + 1), sentence.substr(k + 1)));
        bool space = sentence[k] == ' ';
        EXPECT_EQ(steps[k].volume, space ? 0.0f : 1.0f);
        EXPECT_EQ(steps[k].wait, space ? 0.03f : 0.02f);
    }
}

TEST(TextTypeEffect, MarksTagsAndLineEnds) {
    // Each expected step lists text, volume and wait in that order.
    struct Case {
        const char* name;
        std::string text;
        std::vector<TypeEffectProfile> steps;
    };
    // In the red passage the step for "t" ends with an added </color>, and the step for the space
    // after it has the real one, so both look alike up to there. In "Hi <there" the unclosed part
    // is missing even from the transparent rest.
    const Case cases[] = {
        {"red passage: the tag comes with its first letter, the colour is closed before the rest, "
         "and the closing tag comes with the next letter",
         "A <color=#ff1428>hot</color> pan",
         {{Shown("A", " hot pan"), 1, 0.02f},
          {Shown("A ", "hot pan"), 0, 0.03f},
          {"A <color=#ff1428>h</color>" + Shown("", "ot pan"), 1, 0.02f},
          {"A <color=#ff1428>ho</color>" + Shown("", "t pan"), 1, 0.02f},
          {"A <color=#ff1428>hot</color>" + Shown("", " pan"), 1, 0.02f},
          {Shown("A <color=#ff1428>hot</color> ", "pan"), 0, 0.03f},
          {Shown("A <color=#ff1428>hot</color> p", "an"), 1, 0.02f},
          {Shown("A <color=#ff1428>hot</color> pa", "n"), 1, 0.02f},
          {Shown("A <color=#ff1428>hot</color> pan", ""), 1, 0.02f}}},
        {"asterisk: a half-second pause that shows nothing new",
         "Oh*, no.",
         {{Shown("O", "h*, no."), 1, 0.02f},
          {Shown("Oh", "*, no."), 1, 0.02f},
          {Shown("Oh", ", no."), 1, 0.5f},
          {Shown("Oh,", " no."), 1, 0.1f},
          {Shown("Oh, ", "no."), 0, 0.03f},
          {Shown("Oh, n", "o."), 1, 0.02f},
          {Shown("Oh, no", "."), 1, 0.02f},
          {Shown("Oh, no.", ""), 1, 0.1f}}},
        {"a '<' that is never closed ends the text there",
         "Hi <there",
         {{Shown("H", "i "), 1, 0.02f}, {Shown("Hi", " "), 1, 0.02f}, {Shown("Hi ", ""), 0, 0.03f}}},
        {"tags in a row and at the end take no step",
         "<b><color=#156aff>x</color></b>",
         {{"<b><color=#156aff>x</color>" + Shown("", "</b>"), 1, 0.02f}}},
        {"line breaks and Japanese are characters like any other",
         "焼\nけ",
         {{Shown("焼", "\nけ"), 1, 0.02f}, {Shown("焼\n", "け"), 1, 0.02f}, {Shown("焼\nけ", ""), 1, 0.02f}}},
        {"nothing to type", "<color=#ff1428></color>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TypeEffectProfile> steps = Steps(c.text);
        ASSERT_EQ(steps.size(), c.steps.size());
        for (size_t k = 0; k < steps.size(); ++k) {
            EXPECT_EQ(steps[k].text, c.steps[k].text) << "step " << k;
            EXPECT_EQ(steps[k].volume, c.steps[k].volume) << "step " << k;
            EXPECT_EQ(steps[k].wait, c.steps[k].wait) << "step " << k;
        }
    }
}

// MoveNext must be called before Current is read, and it keeps returning false once the text has
// run out.
TEST(TextTypeEffect, StepsAreMadeOneAtATimeAsTheyAreAskedFor) {
    TextTypeEffect::Sequence steps = TextTypeEffect::Iterate("ab");
    ASSERT_TRUE(steps.MoveNext());
    EXPECT_EQ(steps.Current().text, Shown("a", "b"));
    ASSERT_TRUE(steps.MoveNext());
    EXPECT_EQ(steps.Current().text, Shown("ab", ""));
    EXPECT_FALSE(steps.MoveNext());
    EXPECT_FALSE(steps.MoveNext());
}

// Random texts from the pieces that matter (colour tags, other tags, tags broken by a line
// feed, lone brackets, pauses, punctuation, multi-byte characters), every "<" closed somewhere.
TEST(TextTypeEffect, ScanGivesTheStringsOfTheThreePatterns) {
    // Unfinished pieces such as "<color=" and "</color" join with whatever follows, so tags also
    // form by accident across piece borders.
    const std::vector<std::string> pieces = {
        "a",
        "Z",
        " ",
        ",",
        ".",
        "*",
        "\n",
        ">",
        "<",
        "é",
        "焼",
        "<color=#ff1428>",
        "<color=#156aff>",
        "</color>",
        "<color=",
        "</color",
        "<b>",
        "</b>",
        "<color=x\n>",
        "<color=>",
        "<<color=#1f8589>",
        "color>",
    };
    // The fixed seed gives the same texts on every run. Taking the remainder directly, without a
    // standard distribution, keeps them the same across standard libraries too.
    std::mt19937 random(7);
    for (int n = 0; n < 3000; ++n) {
        std::string text;
        int count = int(random() % 24);
        for (int k = 0; k < count; ++k) text += pieces[random() % pieces.size()];
        // A '<' is unclosed exactly when it lies after the last '>', and one '>' at the end closes
        // all of those: "a<b>Z<color=" becomes "a<b>Z<color=>". ReferenceSteps needs this to
        // finish.
        size_t lastClose = text.rfind('>');
        if (text.find('<', lastClose == std::string::npos ? 0 : lastClose) != std::string::npos) text += '>';
        SCOPED_TRACE(text);
        std::vector<TypeEffectProfile> expected = ReferenceSteps(text), steps = Steps(text);
        ASSERT_EQ(steps.size(), expected.size());
        for (size_t k = 0; k < steps.size(); ++k) {
            // ASSERT ends the whole test at the first difference, and the trace above names the
            // text that caused it.
            ASSERT_EQ(steps[k].text, expected[k].text) << "step " << k;
            ASSERT_EQ(steps[k].volume, expected[k].volume) << "step " << k;
            ASSERT_EQ(steps[k].wait, expected[k].wait) << "step " << k;
        }
    }
}

}  // namespace
