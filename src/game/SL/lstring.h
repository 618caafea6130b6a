#pragma once
// One text in the game's three languages. Code and scene data use it directly (option titles,
// dialogue, messages); the string library (SL) holds the game's list of them.
// A text that was never given is empty (there is no separate "null").
#include <string>
#include <string_view>

#include "game/SL/LanguageType.h"

class lstring {
public:
    // All three empty.
    lstring() = default;
    // All three languages read `en`.
    explicit lstring(std::string en);
    lstring(std::string en, std::string jp, std::string id);

    std::string en;
    std::string jp;
    std::string id;

    // The text in the current language (see CurrentLanguage).
    const std::string& value() const { return (*this)[CurrentLanguage()]; }
    std::string ToString() const { return value(); }

    // Jp gives jp, Id gives id, anything else en.
    std::string& operator[](LanguageType language);
    const std::string& operator[](LanguageType language) const;

    // The argument for the current language.
    template <class T>
    static const T& Select(const T& en, const T& jp, const T& id) {
        switch (CurrentLanguage()) {
        case LanguageType::Jp: return jp;
        case LanguageType::Id: return id;
        default: return en;
        }
    }

    // "(" + en + ", " + jp + ", " + id + ")", for logs.
    std::string ToLongString() const;

    // Exact comparison of all three texts.
    bool Equals(const lstring& other) const { return *this == other; }
    bool operator==(const lstring& other) const = default;

    // Each language joined with the other's text in the same language.
    lstring operator+(const lstring& other) const;
    // `tail` appended to every language.
    lstring operator+(std::string_view tail) const;

    // The language every lstring reads in: the language holder's (GameLanguage::instance), or
    // En when the scene has none.
    static LanguageType CurrentLanguage();
};
