#pragma once
// The typing effect: reveals rich text one visible character at a time while the untyped rest
// stays laid out in fully transparent colour, so lines never reflow as the text grows.
//
//     auto steps = TextTypeEffect::Iterate(page);
//     while (steps.MoveNext()) show(steps.Current());    // or: for (auto& step : steps)
//
// The steps, for each character of the text in order:
//   - a rich-text tag "<...>" is copied into the typed part in one go with the character after
//     it (it makes no step of its own; several tags in a row are all taken at once);
//   - "*" is a pause of 0.5 s and shows nothing;
//   - a space is typed silently (volume 0) and waits 0.03 s; "," and "." wait 0.1 s;
//   - anything else waits 0.02 s at full volume.
// The step's text is the typed part, "</color>" when more colour runs are open than closed in
// it, then "<color=#00000000>", the rest of the text with every colour tag removed, "</color>".
// (Colour tags are what "<color=.*?>" and "</color>" match, "." stopping at a line feed.)
//
// A "<" with no ">" after it ends the text there: what follows is neither typed nor laid out.
// Characters are whole UTF-8 code points.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/GeneralAsset/Text/TypeEffectProfile.h"

class TextTypeEffect {
public:
    // The steps of one text, produced one at a time as they are asked for. Each step costs
    // about one copy of the text: the tag bookkeeping is done once, up front.
    class Sequence {
    public:
        explicit Sequence(std::string wholeText);

        // Computes the next step; false once the text is done.
        bool MoveNext();
        // The step MoveNext made (its text may be moved out).
        TypeEffectProfile& Current() { return step; }
        const TypeEffectProfile& Current() const { return step; }

        struct Sentinel {};
        class Iterator {
        public:
            explicit Iterator(Sequence* sequence) : sequence(sequence) { Advance(); }
            TypeEffectProfile& operator*() const { return sequence->Current(); }
            Iterator& operator++() {
                Advance();
                return *this;
            }
            bool operator==(Sentinel) const { return sequence == nullptr; }

        private:
            void Advance() {
                if (sequence && !sequence->MoveNext()) sequence = nullptr;
            }
            Sequence* sequence;
        };
        Iterator begin() { return Iterator(this); }
        Sentinel end() const { return {}; }

    private:
        std::string whole;     // the text, cut at a "<" that is never closed
        std::string stripped;  // `whole` without its colour tags
        // For each byte offset p of `whole`, where the stripped form of whole[p..] begins in
        // `stripped` (offsets inside a colour tag point past it).
        std::vector<uint32_t> strippedFrom;
        std::string typed;  // the typed part so far
        int opened = 0;     // "<color=...>" in `typed`
        int closed = 0;     // "</color>" in `typed`
        size_t at = 0;      // next byte of `whole` to type
        TypeEffectProfile step;
    };

    // The steps of `wholeText` (see above), lazily.
    static Sequence Iterate(std::string wholeText) { return Sequence(std::move(wholeText)); }

    // Byte length of the colour tag ("<color=" up to the first ">" with no line feed between,
    // or "</color>") that starts at `at`; 0 when none does.
    static size_t ColourTagAt(std::string_view text, size_t at);
};
