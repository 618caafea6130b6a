/*
 * Builds, indexes and joins three-language texts, with English as the fallback for an unlisted
 * language value and for an absent language holder.
 */
#include "game/SL/lstring.h"

#include <utility>

#include "game/SL/CurrentLanguage.h"

// Members initialise in declaration order, en, jp, id, so the parameter is moved from only after
// both copies are made.
lstring::lstring(std::string en) : en(en), jp(en), id(std::move(en)) {}

lstring::lstring(std::string en, std::string jp, std::string id)
    : en(std::move(en)), jp(std::move(jp)), id(std::move(id)) {}

std::string& lstring::operator[](LanguageType language) {
    switch (language) {
    case LanguageType::Jp: return jp;
    case LanguageType::Id: return id;
    default: return en;
    }
}

const std::string& lstring::operator[](LanguageType language) const {
    // The non-const overload only picks a member and writes nothing.
    return const_cast<lstring&>(*this)[language];
}

std::string lstring::ToLongString() const { return "(" + en + ", " + jp + ", " + id + ")"; }

lstring lstring::operator+(const lstring& other) const {
    return lstring(en + other.en, jp + other.jp, id + other.id);
}

lstring lstring::operator+(std::string_view tail) const {
    std::string t(tail);
    return lstring(en + t, jp + t, id + t);
}

LanguageType lstring::CurrentLanguage() {
    return CurrentLanguage::Get().value_or(LanguageType::En);
}
